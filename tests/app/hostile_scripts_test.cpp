/*
 * Runs a Lua script against the bound modules of a whole client, with small resources for the
 * calls to work on. The resources are shipped first, then the touch helper and the class table
 * become globals, and at last the script is loaded and driven by a seed. Between its calls, random
 * touches, map changes and frames let the client work with whatever state the calls left behind.
 */
#include "engine/input/touch_dispatcher.h"
#include "support/client.h"
#include "support/formats/animation.h"
#include "support/formats/map.h"
#include "support/formats/ui_library.h"
#include "support/locations.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>
#include <lua.hpp>

namespace
{

namespace ui = test::ui;

/// finger(phase, x, y), with the phases counted from 0.
int move_finger(lua_State* L)
{
    // Arguments that are no numbers become 0, as lua_tonumber defines. The finger lives on the
    // stack, and the dispatcher gets a span of one over it.
    const engine::finger finger{0, {static_cast<float>(lua_tonumber(L, 2)), static_cast<float>(lua_tonumber(L, 3))}};
    engine::touch_dispatcher::get_instance().dispatch(static_cast<engine::touch_phase>(lua_tointeger(L, 1)),
                                                      {&finger, 1});
    return 0;
}

void ship_resources(const test::file_roots& roots)
{
    // Both handlers name the script function `misbehave`, so script code also runs from inside the
    // client's own event handling.
    const ui::library library{.elements = {ui::element{ui::kind::component, "panel"}
                                               .size(90, 90)
                                               .on_end("misbehave")
                                               .frame({
                                                   ui::rectangle(60, 60, test::red).named("x").on_begin("misbehave"),
                                               })}};
    roots.ship("ui.sui", library.bytes());
    roots.ship("picture.png", test::headed(test::file_kind::image, test::png(test::quadrants(8, 8))));
    roots.ship("figure.ani", test::ani::flip_book({test::quadrants(8, 8), test::quadrants(4, 4)}, 1).bytes());
    test::map_file map{.width = 256, .height = 256, .cell_size = 128};
    map.paint(map.floor, test::quadrants(map.width, map.height));
    map.place(test::depth_list, map.add_bitmap(test::quadrants(16, 16), {{0, 16}, {16, 16}}), 40, 40);
    // The map refers to the animation by its file name, so this has to match the name shipped
    // above.
    map.place_animation(test::depth_list, map.add_animation("figure.ani"), 60, 60);
    map.block(1, 4);
    roots.ship("field.map", map.bytes());
    roots.ship("settings.ini", "[x]\nx = 1\n");
}

class hostile_scripts : public testing::TestWithParam<int>
{
};

TEST_P(hostile_scripts, no_call_of_any_module_crashes_or_hangs)
{
    // Declared before the client and so destroyed after it, which captures the output of the
    // teardown too.
    const test::log_capture quiet;
    test::client client;
    ship_resources(client.roots());
    lua_register(client.state(), "finger", move_finger);
    // SWIG keeps its class tables in the registry, out of a script's reach; the global makes them
    // available to it. lua_setglobal pops the value, so the stack stays balanced.
    lua_getfield(client.state(), LUA_REGISTRYINDEX, "SWIG");
    lua_setglobal(client.state(), "classes");

    // Globals, because locals would end with this chunk and the raw string below cannot take in
    // C++ values.
    client.run("seed, attacker = " + std::to_string(GetParam()) + ", " +
               test::lua_quoted(test::source_path("tests/app/hostile_scripts.lua")));
    // `reached` has to exceed 0.8, so a run that stops early or skips much of the modules fails
    // even without a crash.
    client.run(R"(
        resources = {"ui:panel", "picture.png", "figure.ani", "field.map", "settings.ini"}
        dofile(attacker)
        local reached = attack_everything(seed, 12, function()
            finger(math.random(0, 3), math.random(100), math.random(100))
            if math.random(4) == 1 then map_mgr.change_map("field.map", 50, 50, true) end
            wait_frames(1)
        end)
        expect(reached > 0.8, reached)
    )");
}

// The end of Range is exclusive: the seeds are 1 to 4.
INSTANTIATE_TEST_SUITE_P(seeds, hostile_scripts, testing::Range(1, 5));

} // namespace
