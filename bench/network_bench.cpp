// Small messages from a loopback socket to their Lua function, beside a loop that only reads them.
#include "app/netprocess.h"
#include "clib/net/net_manager.h"
#include "snet/nmodule_manager.h"
#include "support/comparison.h"
#include "support/formats/protocol.h"
#include "support/formats/tagged.h"
#include "support/loopback.h"
#include "support/lua_state.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>

namespace
{

namespace asio = boost::asio;
namespace tagged = test::tagged;

constexpr int burst_size = 100'000;
constexpr std::uint32_t message_id = 100;

/// Answers every packet with a burst of numbered messages.
void serve(const test::peer& client)
{
    // Built once, at the first call, and then sent again for every request. The order and types of
    // the fields have to match on_move in described_protocol().
    static const std::string burst = []
    {
        std::string bytes;
        for (int number = 1; number <= burst_size; ++number)
            bytes += test::packet(message_id, tagged::int32(number) + tagged::int16(320) + tagged::text("walk"));
        return bytes;
    }();
    while (client.receive_message() && client.send(burst))
    {
    }
}

// The baseline: reads a burst with two asynchronous reads per message, one for the header and one
// for the body, and decodes nothing beyond the length. The handlers start one another, and all of
// them run inside read_burst() on the calling thread.
class bare_reader
{
public:
    explicit bare_reader(const std::string& port)
    {
        socket_.connect({asio::ip::address_v4::loopback(), static_cast<std::uint16_t>(std::stoi(port))});
    }

    void read_burst()
    {
        socket_.send(asio::buffer(test::packet(message_id)));
        left_ = burst_size;
        read_message();
        // run() leaves the context stopped once it has no more work. Without the restart, the next
        // burst's run() would return at once.
        context_.restart();
        context_.run();
    }

private:
    void read_message()
    {
        asio::async_read(socket_, asio::buffer(header_),
                         [this](boost::system::error_code error, std::size_t)
                         {
                             if (!error)
                                 read_body();
                         });
    }

    void read_body()
    {
        // The second header word is the length of the whole message, so the 8 bytes of the header
        // come off. asio::buffer also caps the size at the 64 bytes of body_; the rest of a longer
        // body would be taken for the next header.
        const auto body = asio::buffer(body_, header_[1] - sizeof header_);
        asio::async_read(socket_, body,
                         [this](boost::system::error_code error, std::size_t)
                         {
                             // The last message starts no further read, which leaves the context
                             // without work and lets run() return.
                             if (!error && --left_ > 0)
                                 read_message();
                         });
    }

    // Declared before the socket, which is constructed from it and has to be destroyed first.
    asio::io_context context_;
    asio::ip::tcp::socket socket_{context_};
    std::array<std::uint32_t, 2> header_{};
    std::array<char, 64> body_{};
    int left_ = 0;
};

void bare_asio_loop(benchmark::State& state)
{
    const test::loopback_server server{serve};
    bare_reader reader{server.port()};
    // An untimed burst, so that building the server's data and the first exchange don't count.
    reader.read_burst();
    for ([[maybe_unused]] auto _ : state)
        reader.read_burst();
    state.SetItemsProcessed(state.iterations() * burst_size);
}

clib::snet::nmodule_manager& described_protocol()
{
    using namespace test::protocol;
    // The id 100 lies in the range 100 to 199 of the module "world", whose name is also that of
    // the Lua table that holds on_move.
    const function on_move{"on_move", message_id, {{"number"}, {"x", type::int16}, {"action", type::text}}};
    auto& modules = clib::snet::nmodule_manager::get_instance();
    modules.load_content(clib::as_bytes(description{.modules = {{"world", 100, 199, {on_move}}}}.binary()), true);
    modules.set_process(clib::make_ref<app::netprocess>().get());
    return modules;
}

void socket_to_lua(benchmark::State& state)
{
    const test::loopback_server server{serve};
    const test::lua_state lua;
    // Lua drops the arguments that on_move doesn't name. Numbers start at 1, so each must equal
    // the count just raised; one mismatch turns in_order false for good, and a single check after
    // the loop covers all bursts.
    lua.run(R"(
        world, in_order = {}, true
        function world.on_move(number)
            count = count + 1
            in_order = in_order and number == count
        end)");

    clib::net_manager manager;
    manager.init(1, 1);
    manager.start_run();
    const auto connection = manager.create_client(&described_protocol());
    connection->connect("127.0.0.1", server.port().c_str());

    const auto receive_burst = [&]
    {
        // Reset before the request goes out, because on_move counts from here and the loop below
        // waits for exactly burst_size. A closed connection ends the wait as well.
        lua.run("count = 0");
        connection->send_values(message_id, {});
        while (connection->is_open() && lua.eval("count") != std::to_string(burst_size))
            manager.update(0);
    };
    receive_burst();
    for ([[maybe_unused]] auto _ : state)
        receive_burst();
    state.SetItemsProcessed(state.iterations() * burst_size);
    if (!connection->is_open() || lua.eval("in_order") != "true")
        state.SkipWithError("messages were lost or reordered");
}

// Real time, because the server, and whatever else runs off this thread, would be missing from the
// thread's CPU time.
BENCHMARK(bare_asio_loop)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(socket_to_lua)->UseRealTime()->Unit(benchmark::kMillisecond);

// Decoding and the Lua call together may cost as much again as the bare reading.
const bench::comparison messages{"small messages from socket to Lua", "socket_to_lua", "bare_asio_loop", 2.0};

} // namespace
