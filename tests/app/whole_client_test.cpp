/*
 * Takes one game through its whole life against two servers on the same machine: it updates its
 * rules, fetches a map and a screen, logs in, walks an actor round a wall and survives a lost
 * context. A second start on the same data must then do without any new request. The Lua script
 * and the C++ test run side by side and meet at `await_world`, where the test judges the script's
 * screenshots and signals it to go on. Both starts share `rules`, which reach the game only
 * through the update.
 */
#include "support/formats/animation.h"
#include "support/formats/map.h"
#include "support/formats/protocol.h"
#include "support/formats/ui_library.h"
#include "support/game.h"
#include "support/update_server.h"
#include "support/wait.h"

#include <gmock/gmock.h>

namespace
{

namespace tagged = test::tagged;
namespace ui = test::ui;
using namespace test::protocol;

constexpr std::uint32_t login_id = 100;
constexpr std::uint32_t welcome_id = 101;

// The ids of the messages lie within the module's range of 100 to 199. The fields of `point` name
// no type here, and `serve_game` sends them as 32-bit integers.
const description game_protocol{
    .structs = {{"point", {{"x"}, {"y"}}}},
    .modules = {{"account",
                 100,
                 199,
                 {{"login", login_id, {{"name", type::text}}},
                  {"on_welcome", welcome_id, {{"text", type::text}, holding("goal", "point")}}}}},
};

// Answers nothing but the exact login of "Lin"; after any other packet the script would wait for
// its welcome in vain. The record's keys 1 and 2 stand for `x` and `y`, the fields of `point` in
// their order.
void serve_game(const test::peer& player)
{
    if (player.receive_packet() == test::packet(login_id, tagged::text("Lin")))
        player.send(test::packet(welcome_id, tagged::text("你好") +
                                                 tagged::record({{1, tagged::int32(256)}, {2, tagged::int32(120)}})));
    // Keeps the connection open until the client hangs up, so that the session does not break
    // while the game is still being played.
    player.receive_until_closed();
}

/// A green field whose cells lie in files of their own, with a wall that leaves a way round below it.
test::named_files field()
{
    // 320 by 240 with cells of 160 makes two columns and, with the half cell rounded up, two rows:
    // the four cells that `await_world` looks for.
    test::map_file map{.width = 320, .height = 240, .cell_size = 160, .tile_width = 32, .tile_height = 16};
    map.floor.separate = true;
    map.paint(map.floor, {map.width, map.height, test::green});
    // Blocks rows 0 to 21 of column 5 and leaves the rows from 22 on open as the way round.
    for (int row = 0; row < 22; ++row)
        map.block(5, row);
    return map.files("maps/field.map");
}

/// What both starts do: show the map and the shop's screen, whatever it takes to get them.
const char* const rules = R"(
    function enter_world()
        local screens = record("on_screen")
        map_mgr.change_map("maps/field.map", 64, 120, true)
        smanager.down_lib("ui/shop:screen", "on_screen")
        wait_until(function() return screens[1] end)[1].handle:show()
    end
    function show_until_seen(name)
        wait_until(function() return screenshot(name) or os.remove(harness.folder .. name .. ".signal") end)
    end
    edition = 2
)";

/// Lets the script's `show_until_seen` go on once the shop's screen and all four cells of the field are there.
void await_world(const test::game& game, const char* name)
{
    // The script takes a new screenshot at each try and ends when `os.remove` succeeds, which it
    // does only once the signal file exists. Removing the file also uses the signal up.
    EXPECT_TRUE(test::eventually(
        [&]
        {
            // There may be no picture yet, so the width is checked before a pixel is read. Blue at
            // the corner means that the screen has arrived, and no black left means that every
            // cell of the ground is drawn.
            const test::picture shown = game.screenshot(name);
            return shown.width > 0 && shown.at(10, 10) == test::blue &&
                   std::ranges::count(shown.pixels, test::black) == 0;
        }));
    // Sent even when the wait has failed, so that the script is not left waiting as well.
    game.signal(name);
}

TEST(whole_client, a_game_is_installed_updated_played_and_found_in_place_at_its_next_start)
{
    const test::named_files map_files = field();
    const test::loopback_server game_server{serve_game};
    test::update_server updates;
    updates.history({{1, "logic/rules.sd"}})
        .serve("logic/rules.sd", test::headed_scrambled(test::file_kind::script, rules), test::packing::zlib);
    updates.serve(
        "ui/shop.sui",
        ui::library{.elements = {ui::element{ui::kind::component, "screen"}.frame({ui::rectangle(30, 30, test::blue)})}}
            .bytes());
    for (const auto& [name, content] : map_files)
        updates.serve(name, content);

    test::game game;
    // Of the map's files only the first is packed; the others have to come from the update server.
    // The packed rules say edition 1 so that the script can tell them from the updated ones.
    game.pack({map_files.front(),
               {"logic/rules.sd", "edition = 1"},
               {"game.des", game_protocol.tagged()},
               {"hero.ani", test::ani::flip_book({{10, 10, test::red}}).bytes()}});
    game.define("update_port", updates.port()).define("game_port", game_server.port());
    // Returns while the script is still running, which lets the test answer `show_until_seen` from
    // outside; `finish` then waits for the end. The actor sets out from (64, 120) for (256, 120),
    // and the wall in column 5, at 32 pixels a tile, starts at x = 160, right between them.
    game.start(R"(
        expect(gscript.run("logic/rules.sd") and edition == 1)
        local states, reports = record("on_state"), record("on_updated")
        gupdate.create("127.0.0.1", update_port, "on_state")
        wait_until(function() return states[1] end)
        gupdate.check_op(0, nil, "on_updated", nil)
        expect_equal(wait_until(function() return reports[2] end), {"logic/rules.sd", true, 1, 1, 1})
        expect(gscript.run("logic/rules.sd") and edition == 2)
        enter_world()

        local welcomes = record("on_welcome")
        account = {on_welcome = on_welcome}
        expect(gnet.load_des("game.des", false))
        local session = gnet.connect("127.0.0.1", game_port)
        expect(gnet.send(session, 100, "Lin"))
        local greeting, goal = unpack(wait_until(function() return welcomes[1] end))
        expect_equal({greeting, goal}, {"你好", {x = 256, y = 120}})

        local actor = map_actor_ctrl.create_map_actor_ctrl()
        local control = map_actor_ctrl.get_ani_ctrl(actor)
        local figure = ani_ctrl.get_animation(control)
        figure:load_file_ex("hero.ani", 0, -1, true)
        map_mgr.insert_map_sprite(figure)
        ani_ctrl.set_position(control, 64, 120)
        ani_ctrl.set_speed(control, 600)
        ani_ctrl.set_is_in_map(control, true)
        char_mgr.set_char(actor)
        map_actor_ctrl.set_des_pos(actor, goal.x, goal.y)
        expect(#map_actor_ctrl.get_curr_pixel_path(actor) > 4, "a path round the wall")
        wait_until(function() -- an actor has arrived once it is less than a pixel away
            local x, y = ani_ctrl.get_position(control)
            return math.abs(x - goal.x) < 1 and math.abs(y - goal.y) < 1
        end)
        show_until_seen("played")

        local rebuilt = record("on_rebuilt")
        function on_restart() smanager.smooth_reload_all_textures(5, "", "on_rebuilt") end
        sapp.set_app_script_function_ex("on_restart", nil, nil)
        send("background", "lose-context", "foreground")
        wait_until(function() return rebuilt[1] end)
        screenshot("resumed")
    )");
    await_world(game, "played");
    game.finish();

    const test::picture played = game.screenshot("played");
    // The blue square is 30 pixels wide, so (50, 50) is already grass, and (310, 230) lies in the
    // last cell. The red figure is 10 by 10, and (260, 124) is 4 pixels beyond the goal in both
    // directions.
    EXPECT_EQ(std::tuple(played.at(10, 10), played.at(50, 50), played.at(310, 230), played.at(260, 124)),
              std::tuple(test::blue, test::green, test::green, test::red));
    EXPECT_TRUE(test::same_picture(game.screenshot("resumed"), played));

    // Counted after the first run has ended, so that any further request must come from the second
    // start.
    const std::size_t requests = updates.requests().size();
    game.start(R"(
        expect(gscript.run("logic/rules.sd") and edition == 2)
        enter_world()
        show_until_seen("again")
    )");
    await_world(game, "again");
    game.finish();
    EXPECT_EQ(updates.requests().size(), requests);
}

} // namespace
