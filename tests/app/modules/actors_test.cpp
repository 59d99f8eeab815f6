/*
 * Walks figures along paths and compares hook calls, positions and states with exact values. The
 * fixture gives every test a fresh client whose script defines the hooks and helpers. Hooks append
 * to `notes`, and `take` empties it, so a check sees the calls since the last one. Most steps feed
 * ticks by hand through step_control, which makes the distances computable; the tests of the
 * registry and the map let the client's own frames do the walking.
 */
#include "bind/handle.h"
#include "smap/actor/animated_control.h"
#include "support/client.h"
#include "support/formats/animation.h"
#include "support/formats/map.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

using namespace test;

/// The hooks note their calls. The actor is not registered, so it walks only by the ticks that `walk` gives it.
class actors : public testing::Test
{
protected:
    actors()
    {
        // Gives scripts a direct way to advance a control by a chosen tick. The handle is
        // dereferenced unchecked, so it must hold a live control.
        lua_register(client.state(), "step_control",
                     [](lua_State* L)
                     {
                         (*bind::to_object<smap::animated_control>(L, 1))->update_in_map(lua_tointeger(L, 2));
                         return 0;
                     });
        // The move hook returns the state to play, 2, and whether to flip the figure, which is
        // true for a walk to the left; the stop hook returns state 0. A speed of 100 covers 100
        // pixels in 1000 ticks, the base of the distances below.
        client.run(R"(
            notes, hooks = {}, {}
            local function note(...) notes[#notes + 1] = table.concat({...}, " ") end
            function hooks.move(id, state, x, y, to_x, to_y) last_id = id note("move", state, x, y, to_x, to_y) return 2, to_x < x end
            function hooks.stop(id, state) note("stop", state) return 0 end
            function hooks.ended(flag, column, row, x, y) note("ended", tostring(flag), x, y) end
            function hooks.moving(column, row, x, y) note("moving", x, y) end
            function take() local taken = notes notes = {} return taken end

            function new_actor()
                local actor = map_actor_ctrl.create_map_actor_ctrl()
                local control = map_actor_ctrl.get_ani_ctrl(actor)
                ani_ctrl.set_script_data(control, "appclient_script", "hooks", "move", "stop")
                ani_ctrl.set_move_listener_func(control, "hooks", "ended", "hooks", "moving", 0)
                ani_ctrl.set_speed(control, 100)
                return actor, control, ani_ctrl.get_animation(control)
            end
            actor, control, figure = new_actor()
            function walk(...)
                for _, tick in ipairs{...} do step_control(control, tick) end
                return {ani_ctrl.get_position(control)}
            end
            function follow(points) map_actor_ctrl.set_move_path(actor, points, true) end
        )");
    }

    // Declared before the client, so it is still there while the client shuts down.
    log_capture log;
    test::client client;
};

TEST_F(actors, a_walk_carries_time_into_the_next_leg_and_calls_its_hooks)
{
    // The first tick only starts the clock. The 250 ticks up to 1250 give 25 pixels: 10 finish the
    // first leg, the repeated point passes without a hook, and 15 go into the next leg, to (10,
    // 15). By 1750 the figure is at (10, 65), and by 2250 it has turned left. At the end, 200
    // ticks bring it from 0.5 to 20.5, which is 4.5 short of 25 and within the tolerance of 5, so
    // it stops there and its target becomes that place.
    client.run(R"(
        follow{0, 0, 10, 0, 10, 0, 10, 100, -90, 100}
        expect_equal({take(), last_id}, {{"move 0 0 0 10 0"}, figure:get_pid()})
        expect_equal(map_actor_ctrl.get_remain_move_path(actor), {10, 0, 10, 100, -90, 100})
        expect_equal(walk(1000), {0, 0})
        expect_equal({walk(1250), take()}, {{10, 15}, {"move 2 10 0 10 100"}})

        ani_ctrl.set_move_listener_func(control, "hooks", "ended", "hooks", "moving", 500)
        walk(1500, 1750, 2250)
        expect_equal({take(), figure:get_flip_x()}, {{"moving 10 65", "move 2 10 100 -90 100"}, true})
        walk(9000, 9001, 9002)
        expect_equal(take(), {"moving -90 100", "stop 2", "ended true -90 100"})
        expect_equal({figure:get_curr_state(), figure:get_flip_x()}, {0, true})

        ani_ctrl.set_des_diff_offset(control, 5)
        ani_ctrl.set_position(control, 0.5, 0)
        follow{0, 0, 25, 0}
        walk(10000, 10200, 10201)
        expect_equal({walk(), {ani_ctrl.get_des_pos(control)}}, {{20, 0}, {20, 0}})
    )");
}

TEST_F(actors, a_lone_last_number_stays_at_the_end_of_a_pixel_path_and_is_never_walked_to)
{
    // The first leg starts from the figure's own place, (0, 0), and not from the path's first
    // point. In the cases, a single point makes no leg, so the target goes back to where the
    // figure stands, (300, 100), and not to the 50 of the case before. Three logic points leave
    // one after the target, and the odd 7 is lost in the conversion. In the last walk, 250 ticks
    // would lead from 0.5 to 25.5, and the figure halts at 25.
    client.run(R"(
        follow{100, 100, 200, 100, 300, 100, 7}
        expect_equal(map_actor_ctrl.get_remain_move_path(actor), {300, 100, 7})
        walk(1000, 10000)
        expect_equal(take(), {"move 0 0 0 200 100", "move 2 200 100 300 100", "stop 2", "ended true 300 100"})
        expect_equal({walk(20000), map_actor_ctrl.get_remain_move_path(actor)}, {{300, 100}, {7}})

        -- (target, remaining path) after each list; logic points are converted two by two, before any map to (0, 0)
        local cases = {
            {{0, 0, 50, 0, 7}, true, {{50, 0}, {7}}},
            {{0, 0, 7}, true, {{300, 100}, {}}},
            {{1, 1, 2, 2, 3, 3, 7}, false, {{0, 0}, {0, 0}}},
        }
        for index, case in ipairs(cases) do
            map_actor_ctrl.set_move_path(actor, case[1], case[2])
            expect_equal({{ani_ctrl.get_des_pos(control)}, map_actor_ctrl.get_remain_move_path(actor)}, case[3], index)
        end

        -- While it is there, the last point is no last target: the tolerance does not stop the figure 4.5 short.
        ani_ctrl.set_des_diff_offset(control, 5)
        ani_ctrl.set_position(control, 0.5, 0)
        follow{0, 0, 25, 0, 7}
        walk(30000, 30200, 30250)
        expect_equal({walk(), {ani_ctrl.get_des_pos(control)}}, {{25, 0}, {25, 0}})
    )");
}

TEST_F(actors, static_names_override_singly_and_a_hook_may_give_no_state)
{
    // A hook that returns -1 leaves the state alone. From x = 10, the 100 ticks after 9000 give
    // 20, since the first tick of a new path only starts the clock. The tick at 9200 falls outside
    // the map and moves nothing, and after the return 9900 starts the clock anew, so 10000 gives
    // 30. With only the stop hook overridden at the end, the control's own move hook notes again
    // and its state 2 remains.
    client.run(R"(
        function hooks.silent() return -1 end
        ani_ctrl.set_static_script_data(nil, "", "silent", "")
        follow{0, 0, 10, 0}
        expect_equal({walk(1000, 2000, 2001), take()}, {{10, 0}, {}})
        follow{0, 0, 500, 0}
        expect_equal(walk(9000, 9100), {20, 0}, "the pause is not walked")

        ani_ctrl.set_is_in_map(control, false)
        walk(9200)
        ani_ctrl.set_is_in_map(control, true)
        expect_equal(walk(9900, 10000), {30, 0})

        ani_ctrl.set_static_script_data("", "", "", "silent")
        follow{1, 1}
        walk(10001)
        expect_equal({take(), figure:get_curr_state()}, {{"move 0 30 0 30 0"}, 2})
    )");
}

TEST_F(actors, battle_sets_apply_in_order_and_a_late_one_catches_up)
{
    // The sets are appended out of order but apply by their tick. Of the two at 1000 the one
    // appended later wins, and it starts from (0, 0), not from (7, 7). First seen at 1100, it is
    // 100 of its 400 ticks in, a quarter of the way to 100, hence 25. The set at 2000 has no
    // duration and places the figure at once. A nil control gives neutral values, while a string
    // raises an error.
    client.run(R"(
        ani_ctrl.append_animated_set(control, 2000, 9, false, 0, 50, 0, 0, false)
        ani_ctrl.append_animated_set(control, 1000, 3, false, 7, 7, 400, 1, false)
        ani_ctrl.append_animated_set(control, 1000, 4, true, 100, 0, 400, 1, true, 2)
        expect_equal({{ani_ctrl.get_lately_move_pos(control, 0)}, {ani_ctrl.get_last_move_pos(control)}}, {{7, 7}, {0, 50}})
        local function at(tick)
            ani_ctrl.update_in_battle(control, tick)
            return {figure:get_curr_state(), figure:is_stop(), ani_ctrl.get_position(control)}
        end
        expect_equal(at(999), {0, true, 0, 0})
        expect_equal(at(1100), {4, false, 25, 0})
        expect_equal(figure:get_curr_frame(), 2)
        expect_equal(at(1400), {4, false, 100, 0})
        expect_equal(at(2000), {9, true, 0, 50})
        expect_equal({ani_ctrl.get_last_move_pos(control)}, {0, 0})

        expect_equal({ani_ctrl.get_position(nil)}, {0, 0})
        expect_equal({ani_ctrl.get_is_in_map(nil), map_actor_ctrl.get_curr_pixel_path(nil)}, {false})
        expect_error("Error in get_position (arg 1), expected 'animated_control *' got 'string'", ani_ctrl.get_position, "")
        local head = "    append_animated_set(animated_control *,unsigned int,unsigned short,bool,int,int,unsigned int,int,bool"
        expect_error("Wrong arguments for overloaded function 'append_animated_set'\n  Possible C/C++ prototypes are:\n" ..
            head .. ",int" .. ")\n" .. head .. ")\n", ani_ctrl.append_animated_set, control)
    )");
}

TEST_F(actors, the_registry_walks_its_members_and_survives_hooks_that_empty_it)
{
    // The first stop hook takes all eight members out and releases their handles while the
    // registry is still walking them, so no second stop may follow. The static actor has a path
    // too, but stays at (0, 0). Later the script releases its handle to this actor, and the second
    // stop shows that set_char keeps it alive and walks it.
    client.run(R"(
        local crowd, stops = {}, 0
        for index = 1, 8 do
            local member, member_control = new_actor()
            ani_ctrl.set_speed(member_control, 100000)
            map_actor_ctrl.set_move_path(member, {0, 0, 5, 0}, true)
            char_mgr.add_actor(member)
            char_mgr.add_player(member)
            member_control:__gc()
            crowd[index] = member
        end
        function hooks.stop()
            stops = stops + 1
            for _, member in ipairs(crowd) do char_mgr.remove_actor(member) member:__gc() end
            collectgarbage()
            return 0
        end
        follow{0, 0, 5, 0}
        char_mgr.add_static_actor(actor)
        wait_until(function() return stops > 0 end)
        wait_frames(3)
        expect_equal({stops, walk()}, {1, {0, 0}})

        char_mgr.remove_static_actor(actor)
        char_mgr.set_char(actor)
        char_mgr.set_char(actor)
        actor:__gc()
        wait_until(function() return stops == 2 end)
    )");
}

TEST_F(actors, a_named_actor_walks_round_a_wall_and_passes_behind_a_tree)
{
    map_file map{.width = 320, .height = 240, .cell_size = 128, .tile_width = 16, .tile_height = 8};
    map.paint(map.floor, {320, 240, 0xff304020});
    // The depth line runs from (130, 120) to (190, 150) on the map. At x = 184 it lies at y = 147,
    // so feet at 136 are behind the tree; at x = 136 it lies at 123, so the same height is in
    // front.
    map.place(depth_list, map.add_bitmap({60, 90, green}, {{0, 60}, {60, 90}}), 130, 60);
    // The wall stands in column 5, between the start in column 2 and the goal at x = 184, and
    // leaves the rows above 20 open.
    for (int row = 20; row < 60; ++row)
        map.block(5, row);
    client.roots().ship("town.map", map.bytes());
    ani::file hero = ani::flip_book({{16, 30, red}});
    // The anchor is the middle of the lower edge, so the actor's position is that of its feet.
    hero.anchor_x = 8;
    hero.anchor_y = 30;
    client.roots().ship("hero.ani", hero.bytes());

    // `go` waits for stop and ended to arrive as a pair, since `take` drops the earlier notes at
    // every poll. A path of more than four numbers has more than two points, so the walk is no
    // straight line. A goal where the actor already stands gives an empty path.
    client.run(R"(
        local loaded = record("on_loaded")
        map_mgr.get_map_view():set_script_bitmap_task_complete("on_loaded")
        map_mgr.change_map("town.map", 0, 0, true)
        figure:load_file_ex("hero.ani", 0, -1, true)
        map_mgr.insert_map_sprite(figure)

        local name, title = map_actor_ctrl.get_name(actor), map_actor_ctrl.get_title(actor)
        name:set_text("Ayla")
        title:set_text("the Bold")
        map_actor_ctrl.set_height(actor, 30)
        map_actor_ctrl.set_text_is_show_top(actor, true)
        map_actor_ctrl.layout_name_title(actor)
        expect_equal({name:get_x(), title:get_y()}, {-math.floor(name:get_width() / 2), -30 - title:get_height()})
        expect_equal(name:get_y(), title:get_y() - name:get_height())

        ani_ctrl.set_logic_position(control, 2, 40)
        ani_ctrl.set_speed(control, 2000)
        char_mgr.set_char(actor)
        function go(x, y)
            map_actor_ctrl.set_des_pos(actor, x, y)
            wait_until(function() return take()[2] == "ended true " .. x .. " " .. y end)
        end
        wait_until(function() return loaded[1] end)
        go(184, 136)
        local path = map_actor_ctrl.get_curr_pixel_path(actor)
        expect_equal({#path > 4, path[1], path[2]}, {true, 32, 164})
        expect_equal(map_actor_ctrl.get_curr_logic_path(actor), map_mgr.get_lp_by_pxp(path))
        screenshot("behind")
        go(136, 136)
        screenshot("before")
        map_actor_ctrl.set_des_pos(actor, 136, 136)
        expect_equal(map_actor_ctrl.get_curr_pixel_path(actor), {})
    )");
    const picture behind = client.screenshot("behind");
    // At (184, 136) the hero covers x from 176 to 191, while the tree ends at 189. So 184 shows
    // the tree over the hero, and 191 shows the hero beside it.
    EXPECT_EQ(std::pair(behind.at(184, 125), behind.at(191, 125)), std::pair(green, red));
    EXPECT_EQ(client.screenshot("before").at(136, 125), red);
    EXPECT_GT(std::ranges::count(behind.pixels, white), 20) << "its labels";
}

} // namespace
