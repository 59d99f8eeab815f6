#include "clib/net/factory.h"
#include "clib/net/server.h"
#include "clib/net/service_pool.h"
#include "net_fixture.h"

#include <future>

namespace
{

using test::packet;
using test::send;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

using net_manager_threads = test::net_fixture;

std::string port_of(const clib::server& listener)
{
    return std::to_string(listener.get_endpoint().port);
}

TEST(service_pool, hands_out_its_services_in_turn)
{
    EXPECT_THAT([] { clib::service_pool{0}; }, ThrowsMessage<std::runtime_error>("service_pool size is 0"));
    clib::service_pool pool{2};
    const clib::service_wrap* const first = pool.get_service();
    EXPECT_NE(pool.get_service(), first);
    EXPECT_EQ(pool.get_service(), first);
    pool.dispose();
    EXPECT_EQ(pool.get_service(), nullptr);
}

TEST_F(net_manager_threads, a_lazy_stop_from_another_thread_closes_without_a_frame)
{
    const auto [connection, peer] = connect();
    std::jthread{[&] { manager->lazy_stop(1); }}.join();
    EXPECT_EQ(peer.receive_until_closed(), "");
    EXPECT_THAT(events_until_dropped(*connection), ElementsAre("close"));

    const auto [next, next_peer] = connect();
    next_peer.send(packet(5));
    EXPECT_THAT(events_until("5:"), ElementsAre("5:"));
}

TEST_F(net_manager_threads, start_run_cancels_a_lazy_stop_even_one_that_is_due)
{
    const auto [connection, peer] = connect();
    std::promise<void> cancelled;
    manager->get_service_pool()->get_service()->post([&] { cancelled.get_future().wait(); });
    manager->lazy_stop(0);
    EXPECT_FALSE(manager->start_run());
    cancelled.set_value();

    connection->set_time_out(5); // a later timer on the same thread
    peer.send(packet(1));
    EXPECT_THAT(events_until("time_out"), ElementsAre("time_out"));
    manager->dispose();
}

TEST_F(net_manager_threads, a_teardown_lets_go_of_connects_reads_writes_timers_and_accepts)
{
    const test::stalling_port stalling;
    const auto connecting = manager->create_client(&handler);
    connecting->set_time_out(60000);
    connecting->asyc_connect("127.0.0.1", stalling.port().c_str());
    const auto [writing, stalled_peer] = connect();
    for (int count = 0; count < 30; ++count)
        send(*writing, 5, std::string(800000, 'x'));
    const auto [closing, closing_peer] = connect();
    closing->close();
    const auto unused = manager->create_client(&handler);
    const auto listener = manager->create_server("127.0.0.1", "0", &handler);
    manager->lazy_stop(60000);

    manager->dispose();
    EXPECT_FALSE(manager->start_run());
    EXPECT_EQ(manager->create_client(&handler), nullptr);
    manager->update(0);
    manager.reset();

    EXPECT_THAT(handler.events, IsEmpty());
    for (const auto& connection : {connecting.get(), writing.get(), closing.get(), unused.get()})
    {
        EXPECT_FALSE(connection->asyc_connect("127.0.0.1", far_side.port().c_str()));
        EXPECT_TRUE(send(*connection, 5));
        connection->close();
        EXPECT_EQ(connection->get_ref_count(), 1);
    }
}

TEST_F(net_manager_threads, a_handler_may_stop_the_manager_and_connect_again)
{
    const auto [first, peer] = connect();
    clib::ref<clib::client> second;
    handler.after_each = [&](clib::session&)
    {
        if (second)
            return;
        manager->stop_run();
        second = manager->create_client(&handler);
        second->asyc_connect("127.0.0.1", far_side.port().c_str());
    };
    peer.send(packet(5));
    EXPECT_TRUE(run_until([&] { return handler.events.size() == 3; }));
    EXPECT_THAT(handler.events, testing::UnorderedElementsAre("5:", "close", "connection"));
}

TEST_F(net_manager_threads, a_factory_can_bring_a_longer_header)
{
    struct padded_header : clib::npackage_header
    {
        std::uint32_t get_header_size() const override { return 10; }
    };
    struct padded_factory : clib::sample_factory
    {
        clib::ref<clib::npackage_header> create_header(clib::client*) override
        {
            return clib::make_ref<padded_header>();
        }
    };
    manager->set_factory(clib::make_ref<padded_factory>().get());
    const auto [connection, peer] = connect();
    const std::string wire = test::hex("05000000 0b000000 0000 61");
    send(*connection, 5, "a");
    EXPECT_EQ(peer.receive(wire.size()), wire);
    peer.send(wire);
    EXPECT_THAT(events_until("5:a"), ElementsAre("5:a"));
}

struct server_threads : test::net_fixture
{
    server_threads() : net_fixture(2, 3) {}
};

TEST_F(server_threads, reports_each_connection_before_its_packets_and_drops_it_after_its_close)
{
    const auto listener = manager->create_server(nullptr, "0", &handler);
    EXPECT_EQ(listener->get_endpoint().address, "0.0.0.0");
    clib::ref<clib::session> accepted;
    handler.after_each = [&](clib::session& connection)
    {
        accepted = &connection;
        if (handler.events.back() == "5:ping")
            send(connection, 6, "pong");
    };
    for (int round = 0; round < 20; ++round)
    {
        const test::peer peer = test::peer::connect_to(port_of(*listener));
        peer.send(packet(5, "ping"));
        ASSERT_THAT(events_until("5:ping"), ElementsAre("connection", "5:ping"));
        EXPECT_EQ(peer.receive_packet(), packet(6, "pong"));
        peer.hang_up();
        ASSERT_THAT(events_until_dropped(*accepted), ElementsAre("error 2", "close"));
    }
}

TEST_F(server_threads, a_removed_server_closes_its_connections_which_may_outlive_it)
{
    auto listener = manager->create_server("127.0.0.1", "0", &handler);
    clib::ref<clib::session> accepted;
    handler.after_each = [&](clib::session& connection) { accepted = &connection; };
    const test::peer peer = test::peer::connect_to(port_of(*listener));
    events_until("connection");

    manager->remove_server(listener->get_id());
    listener.reset();
    EXPECT_THAT(events_until_dropped(*accepted), IsEmpty());
    EXPECT_EQ(peer.receive_until_closed(), "");
}

TEST_F(server_threads, says_why_it_cannot_listen)
{
    EXPECT_EQ(manager->create_server(nullptr, "", &handler), nullptr);
    EXPECT_THAT([&] { manager->create_server("127.0.0.1", far_side.port().c_str(), &handler); },
                ThrowsMessage<std::system_error>(HasSubstr("bind")));
    EXPECT_THROW(manager->create_server("127.0.0.1", "no-such-service", &handler), std::system_error);
}

} // namespace
