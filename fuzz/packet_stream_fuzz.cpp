// What a server sends: framed into packets and handed to Lua, where a handler sends each message's values back.
// The first byte says how many bytes arrive at a time.
#include "app/netprocess.h"
#include "clib/net/package_framer.h"
#include "fuzz_target.h"
#include "snet/nmodule_manager.h"
#include "support/formats/protocol.h"
#include "support/formats/tagged.h"
#include "support/lua_state.h"
#include "support/offline_session.h"

namespace
{

auto& modules = clib::snet::nmodule_manager::get_instance();

// The session lives as long as the program, so the handler, the framer and the receiving modules
// all work with the same one.
test::offline_session& connection()
{
    static test::offline_session session;
    return session;
}

int open_echo(lua_State* L)
{
    lua_register(L, "send",
                 [](lua_State* caller)
                 {
                     // The id is the second argument, as the scripts pass nil for the first. The
                     // message's values follow it on the caller's stack and are read from there.
                     app::netprocess::send(&connection(), static_cast<std::uint32_t>(lua_tonumber(caller, 2)), caller);
                     return 0;
                 });
    return 0;
}

// Registers the modules and the Lua handlers that answer them. The node struct holds itself, both
// singly and in a list, so values can nest to any depth, and the last field of on_nested names a
// struct that is not described here.
struct game
{
    game()
    {
        using namespace test::protocol;
        const description described{
            .structs = {{"node",
                         {{"name", type::text}, holding("next", "node"), list_of(holding("children", "node"))}}},
            .modules =
                {{"game",
                  0,
                  9,
                  {{"on_plain", 2, {{"a"}, {"b", type::text}, {"c", type::float32}, {"d", type::int64}}},
                   {"on_nested", 3, {holding("a", "node"), list_of({"b", type::uint8}), holding("c", "unknown")}}}},
                 upload_module()},
        };
        modules.load_content(clib::as_bytes(described.binary()), true);
        modules.set_process(clib::make_ref<app::netprocess>().get());
        lua.run(
            "game = {on_plain = function(...) send(nil, 2, ...) end, on_nested = function(...) send(nil, 3, ...) end}");
    }

    // Members are initialised before the constructor's body runs, so send is already registered
    // when the body defines the handlers.
    test::lua_state lua{open_echo};
};

} // namespace

std::vector<std::string> fuzz::seeds()
{
    using namespace test::tagged;
    using test::packet;
    const std::string node = record({{1, text("leaf")}, {2, map({})}, {3, list({record({{1, bytes("x")}})})}});
    // The first byte plus one is the step, so these seeds arrive in pieces of 6, 256 and 2 bytes.
    return {"\x05" + packet(2, int32(-7) + text("hello") + float32(1.5) + int64(1LL << 40)) + packet(0),
            "\xff" + packet(3, node + list({uint8(1), list({boolean(true)})}) + node),
            "\x01" + packet(65703, uint32(1) + uint32(0) + uint32(0)) + packet(65704, uint32(1) + boolean(true))};
}

void fuzz::run(std::span<const std::uint8_t> input)
{
    // Made on the first run and never deleted, so the handlers stay in place for all inputs.
    static const game* const running = new game;
    if (input.empty())
        return;
    // Adding one keeps the step from being zero, which would make the loop below endless.
    const std::size_t step = input[0] + 1;

    clib::package_framer framer{connection()};
    clib::vector<clib::ref<clib::npackage>> packages;
    for (std::size_t start = 1; start < input.size(); start += step)
    {
        // A failing feed ends the input, but the packages framed until then are still received.
        if (!framer.feed(input.subspan(start, std::min(step, input.size() - start)), packages))
            break;
    }
    for (const auto& package : packages)
        modules.receive(&connection(), package.get());

    // The session is shared by all runs, so what the handlers sent is taken out before the next
    // one.
    connection().take_sent();
    // A handled message must leave nothing on the Lua stack, or it would grow from run to run.
    if (lua_gettop(running->lua.engine.get_vm()) != 0)
        std::abort();
}
