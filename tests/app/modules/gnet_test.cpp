#include "app/application.h"
#include "bind/handle.h"
#include "clib/net/net_manager.h"
#include "clib/net/service_pool.h"
#include "support/client.h"
#include "support/formats/protocol.h"
#include "support/formats/tagged.h"
#include "support/log_capture.h"
#include "support/upload_receiver.h"
#include "support/wait.h"

#include <gmock/gmock.h>

#include <future>

namespace
{

using namespace test::protocol;
using test::hex;
using test::packet;
namespace tagged = test::tagged;

// The parameter of each message from 101 to 120 is "value".
const description game_protocol{
    .structs = {{"point", {{"x"}, {.name = "y", .index = 7}}, "node"},
                {"node", {holding("next", "node"), list_of(holding("children", "node"))}}},
    .modules = {{"net.game",
                 100,
                 199,
                 {{"on_pair", 100, {{"number"}, {"text", type::text}}},
                  {"on_bool", 101, {{"value", type::boolean}}},
                  {"on_int8", 102, {{"value", type::int8}}},
                  {"on_uint8", 103, {{"value", type::uint8}}},
                  {"on_int16", 104, {{"value", type::int16}}},
                  {"on_uint16", 105, {{"value", type::uint16}}},
                  {"on_int32", 106, {{"value"}}},
                  {"on_uint32", 107, {{"value", type::uint32}}},
                  {"on_float", 108, {{"value", type::float32}}},
                  {"on_double", 109, {{"value", type::float64}}},
                  {"on_int64", 110, {{"value", type::int64}}},
                  {"on_text", 111, {{"value", type::text}}},
                  {"on_bytes", 112, {{"value", type::bytes}}},
                  {"on_list", 113, {list_of({"value"})}},
                  {"on_point", 114, {holding("value", "point")}},
                  {"on_points", 115, {list_of(holding("value", "point"))}},
                  {"on_unknown", 116, {holding("value", "unknown")}},
                  {"on_node", 117, {holding("value", "node")}},
                  {"on_empties", 121, {list_of({"a"}), holding("b", "point"), {"c", type::text}, {"d"}}},
                  {"on_many", 122, std::vector<parameter>(3000, {"p"})}}},
                upload_module()},
};

/// A client with the description loaded, whose messages and events all go into the Lua list `heard`.
class gnet_threads : public testing::Test
{
protected:
    gnet_threads()
    {
        client.roots().ship("game.des", game_protocol.binary());
        client.run(R"(
            expect(gnet.load_des("game.des", true))
            heard = {}
            local function listener(name)
                return function(...) heard[#heard + 1] = {name, n = select("#", ...), ...} end
            end
            net = {game = setmetatable({}, {__index = function(_, name) return listener(name) end}), on = {}}
            for _, name in ipairs{"connection", "error", "close", "time_out"} do net.on[name] = listener(name) end
            expect(gnet.set_net_event("net.on.connection", "net.on.error", "net.on.close", "net.on.time_out"))
            function hear()
                return wait_until(function() return table.remove(heard, 1) end)
            end)");
    }

    test::peer connect()
    {
        client.run("s = assert(gnet.connect('127.0.0.1', " + server.port() + "))");
        return server.accept();
    }

    test::listener server;
    test::client client;
};

std::string nested_nodes(int levels)
{
    std::string value = tagged::map({});
    while (--levels > 0)
        value = tagged::record({{1, value}});
    return value;
}

TEST_F(gnet_threads, sends_each_value_by_its_declared_type)
{
    const std::tuple<int, const char*, const char*> cases[]{
        {100, "7, 'x', 'extra'", "5107 a10178"},
        {100, "'7'", "5107 a0"},
        {101, "true", "01"},
        {101, "1", "00"},
        {102, "-129.9", "117f"},
        {103, "257.9", "2101"},
        {103, "-1", "20"},
        {104, "-2", "33 feff"},
        {105, "65536 + 256", "42 01"},
        {106, "-1.9", "5f ffffffff"},
        {106, "1e30", "5f ffffff7f"},
        {106, "0/0", "50"},
        {106, "{}", "50"},
        {107, "-5", "60"},
        {107, "4294967295", "6f ffffffff"},
        {108, "1.5", "70 0000c03f"},
        {109, "'1.5'", "80 000000000000f83f"},
        {110, "2^32", "90 10 01"},
        {111, R"('ab\0cd')", "a102 6162"},
        {111, "12", "a102 3132"},
        {111, "true", "a0"},
        {112, "'ab'", "00"},
        {113, "{1, '2', {}, x = 4}", "d0 6105 6103 5101 5102 50"},
        {113, "5", "d0 60 60"},
        {114, "{10, 20, [2.5] = 1, y = 3, z = 5, next = {}}", "c0 6104 6101 5107 5103"},
        {115, "{{x = 1}, 7}", "d0 610c 6102  c0 6104 6101 5101 5101  c0 60 60"},
        {116, "{x = 1}", "c0 60 60"},
        {121, "{}, {}, '', 9", "d0 60 60  c0 60 60  a0  5109"},
    };
    const test::peer peer = connect();
    for (const auto& [id, arguments, body] : cases)
    {
        client.run("expect(gnet.send(s, " + std::to_string(id) + ".7, " + arguments + "))");
        EXPECT_EQ(peer.receive_packet(), packet(id, hex(body))) << id << ": " << arguments;
    }
}

TEST_F(gnet_threads, receives_each_value_by_its_own_tag)
{
    const std::string point = tagged::record({{1, tagged::int32(1)}, {2, tagged::int32(2)}, {7, tagged::text("y")}});
    const std::tuple<int, std::string, const char*> cases[]{
        {100, hex("5107 a10178 5109"), "n = 2, 7, 'x'"},
        {100, hex("5107"), "n = 2, 7, false"},
        {106, hex("01"), "n = 1, true"},
        {106, hex("11ff"), "n = 1, -1"},
        {106, hex("21ff"), "n = 1, 255"},
        {106, hex("33 feff"), "n = 1, -2"},
        {106, hex("43 feff"), "n = 1, 65534"},
        {106, hex("6f ffffffff"), "n = 1, -1"},
        {106, tagged::float32(1.5), "n = 1, 1.5"},
        {106, tagged::float64(0.1), "n = 1, 0.1"},
        {106, tagged::int64(-(1LL << 40)), "n = 1, -2^40"},
        {100, tagged::bytes("ab") + tagged::uint64(1), "n = 2"},
        {106, tagged::pointer(1), "n = 1"},
        {106, tagged::list({hex("5101")}), "n = 1, {}"},
        {106, point, "n = 1, {}"},
        {116, point, "n = 1, {}"},
        {113, tagged::list({hex("5101"), tagged::bytes(""), tagged::list({hex("5103")})}), "n = 1, {1, nil, {3}}"},
        {115, tagged::list({point}), "n = 1, {{x = 1, y = 'y'}}"},
        {121, hex("d0 60 60  c0 60 60  a0  5109"), "n = 4, {}, {}, '', 9"},
        {111, hex("af ffffff7f"), "n = 1, false"},
        {113, hex("d0 6f ffffff7f 6101"), "n = 1, false"},
        {113, hex("d0 6102 6f ffffffff 5101"), "n = 1, {1}"},
    };
    const test::peer peer = connect();
    for (const auto& [id, body, arguments] : cases)
    {
        peer.send(packet(id, body));
        client.run(std::string{"local call = hear(); expect_equal(call, {call[1], "} + arguments + "})");
    }
    peer.send(packet(122, std::string(3000, '\x01')));
    client.run("local call = hear(); expect(call[1] == 'on_many' and call.n == 3000 and call[3001])");
}

TEST_F(gnet_threads, keys_that_are_no_numbers_name_nothing)
{
    const auto number = [](std::uint32_t id) { return tagged::uint32(id); };
    const std::string stray = tagged::text("zzz");
    // The struct's one field has index 0, where a key that is no number would otherwise land.
    const std::string zero =
        tagged::record({{0, tagged::list({tagged::record({{0, tagged::text("a")}})})}, {2, tagged::text("zero")}});
    const std::string holding_zero =
        tagged::record({{0, tagged::text("v")}, {1, tagged::text("zero")}, {2, tagged::int32(224)}});
    const std::string functions = tagged::list({
        tagged::record({{2, tagged::text("f")}, {3, tagged::int32(300)}}),
        tagged::record({{0, tagged::list({holding_zero})}, {2, tagged::text("g")}, {3, tagged::int32(301)}}),
    });
    const std::string module = tagged::map({{number(0), tagged::text("net.game")},
                                            {stray, tagged::text("evil")},
                                            {number(1), tagged::uint32(300)},
                                            {number(2), tagged::uint32(399)},
                                            {number(3), functions}});
    client.roots().ship("stray.des", tagged::list({zero}).substr(1) + tagged::list({module}).substr(1));
    const test::peer peer = connect();
    client.run(R"(
        expect(gnet.load_des("stray.des", false))
        evil = {f = function() heard[#heard + 1] = {"evil.f"} end})");
    peer.send(packet(300));
    peer.send(packet(301, tagged::map({{stray, tagged::int32(5)}})));
    peer.send(packet(301, tagged::map({{tagged::int32(0), tagged::int32(5)}})));
    client.run(R"(
        expect_equal(hear(), {"f", n = 0})
        expect_equal(hear(), {"g", n = 1, {}})
        expect_equal(hear(), {"g", n = 1, {a = 5}}))");
}

TEST_F(gnet_threads, nesting_ends_at_200_levels_both_ways)
{
    const test::peer peer = connect();
    peer.send(packet(117, nested_nodes(5000)));
    client.run(R"(
        local node, levels = hear()[2], 0
        while node do node, levels = node.next, levels + 1 end
        expect_equal({node, levels}, {false, 200})

        local chain = {}
        for _ = 2, 200 do chain = {next = chain} end
        local ring = {}
        ring.children = {ring, ring}
        local vast = {}
        for _ = 1, 90 do vast = {children = {vast, vast}} end
        for _, value in ipairs{{next = chain}, ring, vast} do expect_equal(gnet.send(s, 117, value), false) end
        expect(coroutine.wrap(function() return gnet.send(s, 117, chain) end)()))");
    EXPECT_EQ(peer.receive_packet().size(), packet(117, nested_nodes(200)).size());
}

TEST_F(gnet_threads, send_says_when_nothing_was_sent)
{
    const test::peer peer = connect();
    client.run(R"(
        expect_equal({gnet.send(nil, 100), gnet.send(s, 199), gnet.send(s, 5000)}, {false, false, false})
        expect_equal(gnet.send(s, 111, ("x"):rep(819200 - 11)), false)
        expect_equal(gnet.send(s, 111, ("x"):rep(819200 - 12)), true))");
    EXPECT_EQ(peer.receive_packet().size(), 819200u);
}

TEST_F(gnet_threads, a_bad_handler_costs_only_its_message)
{
    const test::peer peer = connect();
    test::log_capture log;
    client.run(R"(
        net.game.on_bool = 5
        net.game.on_int8 = function() error("broken", 0) end
        net.game.on_uint8 = function() error({}) end
        net.game.on_int16 = function() gnet.load_des("game.des", true) end
        local game = net.game
        net.game.on_uint16 = function() net.game = 7 end
        net.on.error = function() net.game = game end)");
    for (const int id : {199, 5000, 65703, 101, 102, 103, 104, 106, 105, 106})
        peer.send(packet(id));
    peer.hang_up();
    client.run("expect_equal({hear()[1], hear()[1]}, {'on_int32', 'close'})");
    EXPECT_THAT(log.take(),
                testing::StartsWith("[DAT ERROR]:net.game.on_bool function is not exits"
                                    "[DAT ERROR]:CALL DAT M FUNCTION net.game.on_int8 error[DAT ERROR]:broken"
                                    "[DAT ERROR]:CALL DAT M FUNCTION net.game.on_uint8 error[DAT ERROR]:"));
}

TEST_F(gnet_threads, events_carry_the_id_and_a_handle_of_their_own)
{
    const test::reserved_port refusing;
    client.run("port, refusing = " + server.port() + ", " + refusing.port() + R"(
        expect(gnet.set_net_event(nil, nil, nil))
        expect_equal({gnet.connect("", port), gnet.connect("127.0.0.1", nil), (gnet.connect("127.0.0.1", refusing))}, {})
        local failing = gnet.async_connect("127.0.0.1", refusing)
        local event = hear()
        expect_equal(event, {"error", failing:get_id(), event[3], 4, n = 3})

        id = gnet.async_connect("127.0.0.1", port):get_id()
        collectgarbage()
        event = hear()
        expect_equal(event, {"connection", id, event[3], n = 2})
        expect_equal({event[3]:get_id(), event[3]:close_delay(true), event[3]:get_time_out()}, {id, true, 0})
        event[3]:set_time_out(5)
        event[3]:__gc())");
    const test::peer peer = server.accept();
    peer.send(packet(1));
    client.run(R"(
        local event = hear()
        expect_equal(event, {"time_out", id, event[3], n = 2})
        expect_equal({gnet.close(event[3]), gnet.close(nil)}, {true, false})
        event = hear()
        expect_equal(event, {"close", id, event[3], n = 2})
        expect(gnet.close(event[3]) and gnet.send(event[3], 100)))");
    EXPECT_EQ(peer.receive_until_closed(), packet(0));
}

TEST_F(gnet_threads, a_close_after_a_failed_connect_follows_its_error_and_one_during_a_connect_is_alone)
{
    lua_register(client.state(), "wait_for_failure",
                 [](lua_State* L)
                 {
                     clib::session* const session = bind::to_object<clib::session>(L, 1).value();
                     lua_pushboolean(L, test::eventually([&] { return !session->is_open(); }));
                     return 1;
                 });
    const test::reserved_port refusing;
    const test::stalling_port stalling;
    client.run("refusing, stalling = " + refusing.port() + ", " + stalling.port() + R"(
        local failed = gnet.async_connect("127.0.0.1", refusing)
        expect(wait_for_failure(failed)) -- with no frame between the failure and the close
        gnet.close(failed)
        local function closed() return heard[#heard] and heard[#heard][1] == "close" end
        wait_until(closed)
        local id, events = failed:get_id(), heard
        heard = {}
        expect_equal(events, {{"error", id, events[1][3], 4, n = 3}, {"close", id, events[#events][3], n = 2}})

        local stalled = gnet.async_connect("127.0.0.1", stalling)
        gnet.close(stalled)
        wait_until(closed)
        wait_frames(3)
        expect_equal(heard, {{"close", stalled:get_id(), heard[1][3], n = 2}}))");
}

TEST_F(gnet_threads, wrong_arguments_raise)
{
    const test::peer peer = connect();
    client.run(R"lua(
        expect_error("Error in send (arg 1), expected 'clib::session *' got 'no value'", gnet.send)
        expect_error("Error in send (arg 2), expected 'unsigned int' got 'string'", gnet.send, gbuff.create(), "x")
        expect_error("Error in send (arg 1), expected 'clib::session *' got 'clib::sbuff *'", gnet.send, gbuff.create(), 1)
        expect_error("number must not be negative", gnet.send, s, -1)
        expect_error("Error in load_des expected 2..2 args, got 1", gnet.load_des, "a")
        expect_error("Error in clib::session::close_delay (arg 2), expected 'bool' got 'number'", s.close_delay, s, 1)
        expect_error("Wrong arguments for overloaded function 'set_net_event'\n  Possible C/C++ prototypes are:\n" ..
            "    set_net_event(char const *,char const *,char const *,char const *)\n" ..
            "    set_net_event(char const *,char const *,char const *)\n", gnet.set_net_event, "a", "b")
        expect(not pcall(s.get_id, nil))
        expect_equal({gnet.load_des(nil, true), gnet.asyc_load_des(nil, true), gnet.get_mac()}, {false, false, ""}))lua");
}

TEST_F(gnet_threads, connections_dropped_in_the_background_are_reported_on_return)
{
    app::application& application = app::application::get_instance();
    const test::peer peer = connect();
    std::jthread{[&] { application.on_stop(); }}.join();
    application.get_net_manager()->lazy_stop(0);
    EXPECT_EQ(peer.receive_until_closed(), "");
    std::jthread{[&] { application.on_restart(); }}.join();
    client.run("expect_equal(hear()[1], 'close')");

    const test::peer next = connect();
    next.send(packet(100));
    client.run("expect_equal(hear()[1], 'on_pair')");
}

TEST_F(gnet_threads, a_return_in_time_keeps_the_connections)
{
    app::application& application = app::application::get_instance();
    const test::peer peer = connect();
    std::promise<void> returned; // the I/O thread is held up, so that the deadline cannot come first
    application.get_net_manager()->get_service_pool()->get_service()->post([wait = returned.get_future().share()]
                                                                           { wait.wait(); });
    application.on_stop();
    application.get_net_manager()->lazy_stop(0);
    application.on_restart();
    client.run("wait_frames(1); s:set_time_out(5)");
    returned.set_value();

    peer.send(packet(1));
    client.run("expect_equal(hear()[1], 'time_out')");
}

TEST_F(gnet_threads, uploads_a_file_larger_than_a_packet_and_ends_with_work_outstanding)
{
    std::string content(2'000'000, '\0');
    for (std::size_t index = 0; index < content.size(); ++index)
        content[index] = static_cast<char>(index * index >> 7);
    client.roots().store("photo.png", content);
    client.roots().ship("game.tagged", game_protocol.tagged());
    test::upload_receiver receiver;
    const test::loopback_server upload_server{[&](const test::peer& peer)
                                              {
                                                  while (const auto message = peer.receive_message())
                                                      receiver.answer(peer, *message);
                                              }};

    client.run("s = gnet.async_connect('127.0.0.1', " + upload_server.port() + R"()
        local events = record("on_upload")
        expect(supdate_file.update_config(1, "photos", "on_upload", "on_upload", "on_upload"))
        local id = supdate_file.update_file("photo.png", 0, s, 2^32)
        wait_until(function() return #events == 5 end)
        expect_equal(events[1][1], {id = id, fsize = 2e6, cur = 0, state = 0, type = "start"})
        expect_equal(events[5][1], {id = id, fsize = 2e6, cur = 2e6, state = 0, type = "finish"})
        expect_equal({supdate_file.update_query(id), supdate_file.update_cancel(id), supdate_file.update_next()}, {0, false, 0})

        expect(supdate_file.update_file("photo.png", 0, s, 1) > id)
        wait_until(function() return #events > 7 end)
        expect(supdate_file.update_file("game.des", 0, s, 1) > id)
        expect(gnet.asyc_load_des("game.tagged", false)))");
    EXPECT_TRUE(receiver.files() == std::vector{content});
}

} // namespace
