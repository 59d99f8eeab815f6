#include "clib/net/sample_handle.h"
#include "net_fixture.h"

namespace
{

using test::packet;
using test::send;
using test::u32;
using testing::ElementsAre;
using testing::IsEmpty;

using client_threads = test::net_fixture;

constexpr std::size_t largest_body = 819200 - 8;

TEST_F(client_threads, sends_what_was_queued_before_the_connection_was_up_and_receives)
{
    const auto connection = manager->create_client(&handler);
    EXPECT_STREQ(connection->get_remote_endpoint(), "");
    send(*connection, 0x0102, "ab");
    send(*connection, 3);
    ASSERT_TRUE(connection->asyc_connect("localhost", far_side.port().c_str()));

    const test::peer peer = far_side.accept();
    EXPECT_EQ(peer.receive(18), test::hex("02010000 0a000000 6162  03000000 08000000"));
    for (const char byte : packet(5, "hello") + packet(2))
        peer.send({&byte, 1});
    EXPECT_THAT(events_until("2:"), ElementsAre("connection", "5:hello", "2:"));
    EXPECT_EQ(connection->get_remote_endpoint(), "127.0.0.1:" + far_side.port());
    EXPECT_FALSE(connection->asyc_connect(nullptr, nullptr));
}

TEST_F(client_threads, keeps_the_order_of_small_and_large_packets_while_the_peer_stalls)
{
    const auto [connection, peer] = connect();
    std::string expected;
    for (std::uint32_t id = 2; id < 600; ++id)
    {
        const std::string body(id % 40 == 0 ? largest_body : id * 37 % 9000, static_cast<char>(id));
        ASSERT_TRUE(send(*connection, id, body));
        expected += packet(id, body);
    }
    EXPECT_FALSE(send(*connection, 2, std::string(largest_body + 1, 'x')));
    EXPECT_FALSE(connection->send(nullptr));
    EXPECT_TRUE(peer.receive(expected.size()) == expected);
}

TEST_F(client_threads, delivers_the_last_packets_before_the_error_and_the_close)
{
    const std::string endings[]{"", packet(9, "cut").substr(0, 10), u32(9) + u32(7), u32(9) + u32(819201)};
    for (const std::string& ending : endings)
    {
        const auto [connection, peer] = connect();
        peer.send(packet(5, "a") + packet(6, "b") + ending);
        if (ending.size() != 8) // an impossible length ends the connection by itself
            peer.hang_up();
        EXPECT_THAT(events_until_dropped(*connection), ElementsAre("5:a", "6:b", "error 2", "close"));
        EXPECT_FALSE(connection->is_open());
    }
}

TEST_F(client_threads, accepts_the_largest_packet)
{
    const auto [connection, peer] = connect();
    peer.send(packet(5, std::string(largest_body, 'x')) + packet(6));
    EXPECT_TRUE(events_until("6:").front() == "5:" + std::string(largest_body, 'x'));
}

TEST_F(client_threads, reports_a_reset_during_a_stalled_write)
{
    auto [connection, peer] = connect();
    for (int count = 0; count < 30; ++count)
        send(*connection, 5, std::string(largest_body, 'x'));
    peer.receive(1);
    peer.reset();
    EXPECT_THAT(events_until_dropped(*connection), ElementsAre(testing::AnyOf("error 1", "error 2"), "close"));
}

TEST_F(client_threads, closes_once_and_without_an_error)
{
    const auto [connection, peer] = connect();
    connection->close();
    connection->close();
    EXPECT_THAT(events_until_dropped(*connection), ElementsAre("close"));
    EXPECT_TRUE(send(*connection, 5));
    connection->close();
    EXPECT_THAT(events_until_dropped(*connection), IsEmpty());
    EXPECT_EQ(peer.receive_until_closed(), "");
}

TEST_F(client_threads, a_close_during_a_connect_is_only_a_close_however_that_ends)
{
    const test::reserved_port refusing;
    const test::stalling_port stalling;
    for (int round = 0; round < 20; ++round)
    {
        for (const std::string& port : {far_side.port(), refusing.port(), stalling.port()})
        {
            const auto connection = manager->create_client(&handler);
            connection->set_time_out(60000);
            ASSERT_TRUE(connection->asyc_connect("127.0.0.1", port.c_str()));
            connection->close();
            if (port == refusing.port()) // the refusal may come before the close, and is then reported first
                ASSERT_THAT(events_until_dropped(*connection),
                            testing::AnyOf(ElementsAre("close"), ElementsAre("error 4", "close")));
            else
                ASSERT_THAT(events_until_dropped(*connection), ElementsAre("close"));
        }
    }
}

TEST_F(client_threads, a_failed_connect_is_an_error_only_when_asynchronous_and_can_be_repeated)
{
    const test::reserved_port refusing;
    const auto connection = manager->create_client(&handler);
    EXPECT_FALSE(connection->connect("127.0.0.1", refusing.port().c_str()));
    EXPECT_FALSE(connection->asyc_connect("127.0.0.1", "no-such-service"));
    EXPECT_THAT(events_until_dropped(*connection), IsEmpty());

    EXPECT_TRUE(connection->asyc_connect(nullptr, refusing.port().c_str()));
    EXPECT_THAT(events_until_dropped(*connection), ElementsAre("error 4"));
    EXPECT_FALSE(connection->is_open());

    EXPECT_TRUE(connection->asyc_connect(nullptr, far_side.port().c_str()));
    EXPECT_THAT(events_until("connection"), ElementsAre("connection"));
}

TEST_F(client_threads, only_empty_packets_0_and_1_are_heartbeats)
{
    const auto [connection, peer] = connect();
    peer.send(packet(1) + packet(0) + packet(0, "a") + packet(1, "b") + packet(2));
    EXPECT_THAT(events_until("2:"), ElementsAre("0:a", "1:b", "2:"));
    send(*connection, 9);
    EXPECT_EQ(peer.receive(16), packet(1) + packet(9));
}

TEST_F(client_threads, a_silent_peer_gets_a_heartbeat_and_then_times_out_without_a_close)
{
    const auto [connection, peer] = connect();
    connection->set_time_out(20);
    for (int round = 0; round < 2; ++round) // the reply starts the count anew
    {
        const auto start = std::chrono::steady_clock::now();
        peer.send(packet(1));
        EXPECT_EQ(peer.receive_packet(), packet(0));
        EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds{20});
        EXPECT_THAT(events_until("time_out"), ElementsAre("time_out"));
        EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds{40});
    }
    EXPECT_TRUE(connection->is_open());
}

TEST_F(client_threads, a_time_out_of_zero_stops_an_armed_timer)
{
    const test::stalling_port stalling;
    const auto silenced = manager->create_client(&handler);
    const auto witness = manager->create_client(&handler);
    silenced->set_time_out(10);
    witness->set_time_out(30);
    silenced->asyc_connect("127.0.0.1", stalling.port().c_str());
    silenced->set_time_out(0);
    witness->asyc_connect("127.0.0.1", stalling.port().c_str());

    handler.after_each = [&](clib::session& connection) { EXPECT_EQ(&connection, witness.get()); };
    EXPECT_THAT(events_until("time_out"), ElementsAre("time_out"));
}

TEST_F(client_threads, the_routing_handler_closes_at_a_time_out)
{
    clib::sample_handle routing;
    const auto [connection, peer] = connect();
    connection->set_handle(&routing);
    connection->set_time_out(5);
    peer.send(packet(1));
    EXPECT_THAT(events_until_dropped(*connection), IsEmpty());
}

TEST_F(client_threads, reports_an_empty_queue_for_good_once_asked)
{
    const auto [connection, peer] = connect();
    connection->set_empty_event(true);
    EXPECT_THAT(events_until("send_empty"), testing::Each("send_empty"));
    connection->set_empty_event(false);
    manager->update(0);
    EXPECT_THAT(handler.events, ElementsAre("send_empty"));
}

// A suite of its own: this many bytes take the thread sanitizer most of a minute.
using client_flood = test::net_fixture;

TEST_F(client_flood, a_flood_waits_in_the_socket_while_no_frames_run)
{
    const auto [connection, peer] = connect();
    std::string flood;
    constexpr std::size_t count = 160;
    for (std::size_t index = 0; index < count; ++index)
        flood += packet(5, std::string(largest_body, 'x'));
    const std::size_t taken = peer.send_until_stalled(flood);
    EXPECT_LT(taken, flood.size());

    std::size_t received = 0;
    handler.after_each = [&](clib::session&) { received += std::exchange(handler.events, {}).size(); };
    const std::jthread sender{[&, &peer = peer] { peer.send(std::string_view{flood}.substr(taken)); }};
    EXPECT_TRUE(run_until([&] { return received == count; }));
}

} // namespace
