/*
 * Draws, times and hit-tests Lua animations made of tiny files built in memory, so that pixels and
 * milliseconds can be worked out by hand. The fixture offers the files to a client, registers
 * `tap` and defines `new_animation`, which the scripts then call; the C++ code compares the
 * pictures. A part is known by its type number, and body and sword overlap so that depth,
 * mirroring and offsets show in single pixels.
 */
#include "engine/input/touch_dispatcher.h"
#include "support/client.h"
#include "support/formats/animation.h"
#include "support/formats/ui_library.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>
#include <lua.hpp>

namespace
{

namespace ani = test::ani;
using test::black, test::blue, test::green, test::red, test::white;

/// tap(x, y), as there is no launcher.
int tap(lua_State* L)
{
    const engine::finger finger{0, {static_cast<float>(lua_tonumber(L, 1)), static_cast<float>(lua_tonumber(L, 2))}};
    // Both phases go out before `tap` returns, so a script can look for the click's effect on its
    // next line.
    for (const auto phase : {engine::touch_phase::began, engine::touch_phase::ended})
        engine::touch_dispatcher::get_instance().dispatch(phase, {&finger, 1});
    return 0;
}

class sanimation : public testing::Test
{
protected:
    sanimation()
    {
        // The body is 20 x 20 and stands on its anchor; the sword lies across it, behind in state 0 and in front in 1.
        ani::file body{.anchor_x = 4, .anchor_y = 20};
        // State 0 has one frame of two pieces, the second naming picture 99, which the file lacks.
        // State 1 has four frames of 30 ms, 120 in all, with sign 9 on frame 2.
        body.states = {{0, 40, {{{body.add(test::quadrants(20, 20))}, {99}}}},
                       {1, 30, {{{0}}, {{0}}, {{0}}, {{0}}}, {{2, 9}}}};
        ani::file sword;
        // A piece is picture, x, y, depth and alpha: in states 0 and 1 the blade spans x 0 to 30
        // and y -18 to -14 from the anchor. State 5 is at half alpha, and the body has no such
        // state.
        sword.states = {{0, 50, {{{sword.add({30, 4, 0xffffff00}), 0, -18, -1}}}},
                        {1, 50, {{{0, 0, -18, 1}}}},
                        {5, 70, {{{0, 0, 0, 0, 128}}}}};
        client.roots().pack({{"body", body.bytes()}});
        client.roots().store("sword", sword.bytes());
        client.roots().ship("blank", ani::file{.states = {{0, 10, {{}}}}}.bytes());

        client.run("");
        lua_register(client.state(), "tap", tap);
        // Types count from 1 in the order of the arguments, so "body", "sword" makes the body 1
        // and the sword 2. With no argument the animation has no parts yet, for loads that come
        // later.
        client.run(R"(
            function new_animation(...)
                local made = sanimation.create_sanimation()
                for type, file in ipairs({...}) do made:load_file_ex(file, type, -1, true) end
                made:set_position(50, 50)
                made:show()
                return made
            end
        )");
    }

    test::client client{120, 100};
};

TEST_F(sanimation, parts_are_drawn_by_depth_about_their_anchors_also_after_a_lost_context)
{
    constexpr std::uint32_t yellow = 0xffffff00;
    client.run(R"(
        hero = new_animation("body", "sword")
        expect_equal({sanimation.get_bounds_by_anchor(hero)}, {-4, -20, 34, 20})
        expect_equal({sanimation.get_bounds_by_anchor2(hero, {2, 7})}, {0, -18, 30, 4})
        expect_equal({hero:get_view_width(), hero:get_width(), hero:get_view_height_by_anchor()}, {34, 34, 20})
    )");
    // At (50, 50) the body covers x 46 to 66 and y 30 to 50, and the sword x 50 to 80 and y 32 to
    // 36. (60, 33) lies in both and is green, so the body is in front.
    test::picture shown = client.draw();
    EXPECT_EQ(std::tuple(shown.at(46, 30), shown.at(45, 30), shown.at(65, 49), shown.at(60, 33), shown.at(70, 33)),
              std::tuple(red, black, white, green, yellow));

    client.run(
        "hero:set_curr_state(1, true) hero:set_curr_offsety(10) hero:set_excluded_offsety(2) hero:update_view()");
    // Mirrored about x 50, the body covers x 34 to 54 and the sword 20 to 50. The offset of 10
    // lifts the body to y 20 to 40, while the excluded sword stays at 32 to 36, now in front at
    // (45, 33).
    shown = client.draw();
    EXPECT_EQ(std::tuple(shown.at(53, 20), shown.at(34, 20), shown.at(20, 33), shown.at(45, 33), shown.at(45, 38)),
              std::tuple(red, green, yellow, yellow, blue));
    // The four frames of the body's state 1 share one picture, so frames that pass meanwhile
    // cannot change what is compared.
    client.lose_context();
    client.step(10);
    EXPECT_TRUE(client.draw() == shown);

    // The body lacks state 5, so it vanishes and its frame count reads 255. Doubled, the sword
    // reaches x 110 and y 58, and the badge at -10 lands on x 30 to 34. The hero also gets itself
    // as a child, and the draw must still come to an end.
    client.run(R"(
        hero:set_curr_state(5, false)
        hero:set_scale(2, 2)
        hero:update_view()
        local badge = srectangle.create_srectangle()
        badge:set_width_height(2, 2)
        badge:set_position(-10, 0)
        badge:set_fill_color(0xff0000ff)
        hero:add(0, badge)
        hero:add(0, hero)
        expect_equal({hero:get_curr_state(1), hero:get_frame_count(1), hero:get_frame_count(1, 1)}, {5, 255, 4})
    )");
    shown = client.draw();
    EXPECT_EQ(std::tuple(shown.at(109, 57), shown.at(111, 57), shown.at(33, 53), shown.at(50, 40)),
              std::tuple(0xff808000, black, blue, black));
}

TEST_F(sanimation, background_loads_report_once_whatever_is_cached_missing_or_gone)
{
    test::log_capture log;
    // `first` reports once, although one of its files is missing and one is named twice;
    // `dropped`, released early, reports nothing. `second` reports before `start` returns, as the
    // body is cached by then. Of the batches, the empty one reports nothing, the second reports at
    // once, and the third has to wait because `del_unused_res` has let go of `blank`.
    client.run(R"(
        local loads = record("on_loaded")
        local function start(...)
            local made = new_animation()
            made:set_script_loaded("on_loaded")
            for type, file in ipairs({...}) do made:load_async_ex(file, type, -1, true) end
            made:load_async_start()
            return made
        end

        local dropped = start("sword")
        dropped:hide()
        local first = start("body", "missing", "sword", "blank", "body")
        expect_equal({first:get_type_count(), first:get_res_count(), #loads, first:get_curr_frame(1), first:get_curr_frame(2)}, {3, 0, 0, 255, 0})
        dropped:remove_part(1)
        dropped:__gc()
        expect_equal(new_animation("body"):get_view_width(), 20) -- at once, although it is on its way
        wait_until(function() return loads[1] end)
        wait_frames(3)
        expect_equal({loads, first:get_view_width()}, {{{first:get_pid(), 0}}, 34})

        local second = start("body", "missing")
        expect_equal({#loads, second:get_res_count()}, {2, 1})
        second:load_file_ex("sword", 1, -1, true)
        expect_equal({second:get_type_count(), second:get_view_width()}, {1, 30})

        local batches = record("on_cached")
        sani_mgr.cache_ani_lst(1, "on_cached", {})
        sani_mgr.cache_ani_lst(2, "on_cached", {"body", {}, "missing"})
        expect_equal(batches, {{2}})
        first:clear_all()
        sani_mgr.del_unused_res()
        sani_mgr.cache_ani_lst(3, "on_cached", {"blank", "missing", "blank"})
        expect_equal({#batches, sani_mgr.cache_ani_file("blank"), sani_mgr.cache_ani_file(nil)}, {1, true, false})
        wait_until(function() return batches[2] end)
    )");
    // Missing files leave no line in the log; the body named twice in one animation does.
    EXPECT_EQ(log.take(), "error the same file repeated load (load_async_ex): body.\n");
}

TEST_F(sanimation, counted_loops_end_in_a_stop_or_a_removal_and_can_be_replayed)
{
    // The sword is kept out of the common loop count: it goes after one loop, while the body stops
    // on its last frame, 3, after two. Of the two frame times set for state 1 the first holds, so
    // 200 ms later the frame is still 2. At last a callback clears, hides and collects its own
    // animation, and its `if doomed` lets a further call find nothing to do.
    client.run(R"(
        local hero, ends = new_animation("body", "sword"), record("on_loop")
        hero:set_script_ani_loop_end("on_loop")
        hero:set_curr_state(1, false)
        hero:set_excluded_loop(2)
        hero:set_curr_loopcount(2, false)
        hero:set_loopcount(2, 1, true)
        hero:update_view()
        hero:play()
        wait_until(function() return hero:get_stop_by(1) and not hero:is_contain_type(2) end)
        expect_equal({hero:get_curr_frame(1), hero:get_view_width(), ends[#ends][1]}, {3, 20, hero:get_pid()})

        hero:set_curr_frame(1)
        hero:set_curr_loopcount(-1, false)
        hero:update_view()
        expect_equal({hero:get_stop_by(1), hero:get_curr_frame(1)}, {false, 1})
        wait_until(function() return hero:get_curr_frame(1) == 2 end)

        hero:set_curr_interval(1, 60000)
        hero:set_curr_interval(1, 1)
        hero:set_curr_state(1, false)
        hero:set_curr_loopcount(1, true)
        hero:update_view()
        local now = smanager.smanager_get_cur_time()
        wait_until(function() return smanager.smanager_get_cur_time() > now + 200 end)
        expect_equal(hero:get_curr_frame(1), 2)
        expect_equal({hero:get_is_end_frame(now + 230000), hero:get_is_end_frame(1, now + 300000), hero:get_is_end_frame(now + 300000)}, {false, true, false})

        local doomed = new_animation("body", "sword")
        function on_last_loop()
            if doomed then
                doomed:clear_all()
                doomed:hide()
                doomed = doomed:__gc()
            end
        end
        doomed:set_script_ani_loop_end("on_last_loop")
        doomed:set_curr_loopcount(1, true)
        wait_until(function() return not doomed end)
    )");
}

TEST_F(sanimation, times_come_from_the_parts_the_spare_states_and_the_files)
{
    // A state lasts as long as its longest part: state 1 takes 4 x 30 = 120 ms from the body, not
    // the sword's 50. Keys of the spare map are cut to 16 bits, so 65544 is stored as 8, and state
    // 8 then plays as 1; asking for type 1 and state 8 ignores the map and gives 0. The time to
    // sign 9 includes its frame: 3 x 30 = 90, or 3 x 10 = 30 once overridden.
    client.run(R"(
        local hero = new_animation("body", "sword")
        sanimation.set_spare_state_map(hero, {[65536 + 8] = 1})
        expect_equal(sanimation.get_spare_state_map(hero), {[8] = 1})
        expect_equal({hero:get_play_total_time(1), hero:get_play_total_time(5), hero:get_play_total_time(8), hero:get_play_total_time(1, 8)}, {120, 70, 120, 0})
        hero:set_curr_interval(1, 10)
        expect_equal({hero:get_interval_time(8, 9), hero:get_interval_time(2, 1, 9), hero:get_sign_frame_index(1, 9), hero:get_sign_frame_index(1, 3)}, {30, 0, 2, -1})
        hero:set_curr_state(1, 8, false)
        hero:update_view()
        expect_equal({hero:get_curr_state(), hero:get_curr_state(1), hero:get_curr_state(3), hero:get_stop_by(3)}, {0, 1, 65535, false})

        expect_equal({sanimation.get_play_total_time("body", 1), sanimation.get_interval_time("body", 1, 9), sanimation.get_sign_frame_index(nil, 1, 9)}, {120, 90, -1})
        expect_equal(sanimation.get_sign_data("body"), {[0] = {}, {[9] = 2}})
        expect_equal({sanimation.get_state_info("body")[1], sanimation.get_state_info("missing")}, {{delay = 30, frame_count = 4}})
        expect_error("Error in get_bounds_by_anchor2 (arg 2), expected 'table' got 'number'", sanimation.get_bounds_by_anchor2, hero, 1)
    )");
}

TEST_F(sanimation, sign_data_holds_only_the_states_that_a_file_has)
{
    // State 4 has no frames, so the file lacks it; 7 and 5 are only in the sign table; the second entry of 0 is
    // ignored.
    const ani::file marked{.states = {{0, 10, {{}}, {{0, 1}}}, {4, 10, {}, {{0, 2}}}},
                           .more_signs = {{7, {{0, 3}}}, {0, {{0, 9}}}, {5, {}}}};
    client.roots().ship("marked", marked.bytes());
    // Signs are written as frame and sign but read as sign to frame, so {0, 1} comes back as [1] =
    // 0.
    client.run(R"(
        expect_equal(sanimation.get_sign_data("marked"), {[0] = {[1] = 0}})
        expect_equal(sanimation.get_state_info("marked"), {[0] = {delay = 10, frame_count = 1}})
    )");
}

TEST_F(sanimation, a_frame_time_override_paces_the_frames_even_when_frames_come_late)
{
    // The file's state lasts 1000 ms a frame; the override makes it 100. Each frame goes on once its 100 ms are over,
    // and a late one skips what it lost in steps of 100, so no more frames go by than the time allows.
    client.roots().ship("slow", ani::flip_book({{4, 4, red}, {4, 4, green}, {4, 4, blue}}, 1000).bytes());
    // The file's own time would give no change within 700 ms, so a single change shows the
    // override at work. The 1 on top of `allowed` is for a frame already partly over when `start`
    // was read: at 730 ms, 7 + 1 = 8 changes may pass.
    client.run(R"(
        local book = new_animation("slow")
        book:set_curr_interval(0, 100)
        book:set_curr_state(0, false)
        book:update_view()
        book:play()
        local start, last, changes = smanager.smanager_get_cur_time(), book:get_curr_frame(1), 0
        wait_until(function()
            local frame = book:get_curr_frame(1)
            if frame ~= last then changes, last = changes + 1, frame end
            return smanager.smanager_get_cur_time() - start >= 700
        end)
        local allowed = math.floor((smanager.smanager_get_cur_time() - start) / 100) + 1
        expect(changes >= 1 and changes <= allowed, changes .. " changes, " .. allowed .. " allowed")
    )");
}

TEST_F(sanimation, an_override_of_65535_is_no_override)
{
    // 65535 is what reads back, yet the times stay at 4 x 30 = 120 and 3 x 30 = 90. With 10 set
    // the total is 4 x 10 = 40, and a later 65535 does not displace it.
    client.run(R"(
        local hero = new_animation("body")
        hero:set_curr_interval(1, 65535)
        expect_equal({hero:get_curr_interval(1), hero:get_play_total_time(1), hero:get_interval_time(1, 9)}, {65535, 120, 90})

        -- Frames and loops go by the file's 30 ms.
        hero:set_curr_state(1, false)
        hero:update_view()
        hero:play()
        wait_until(function() return hero:get_curr_frame(1) ~= 0 end)
        expect(hero:get_is_end_frame(1, smanager.smanager_get_cur_time() + 1000))

        -- It holds no place, so a real override can still be set.
        hero:set_curr_interval(1, 10)
        expect_equal({hero:get_curr_interval(1), hero:get_play_total_time(1)}, {10, 40})
        hero:set_curr_interval(1, 65535)
        expect_equal(hero:get_curr_interval(1), 10)
    )");
}

TEST_F(sanimation, is_hit_by_its_boxes_or_pixel_for_pixel_wherever_it_stands)
{
    ani::file ring = ani::flip_book({{40, 40, red}});
    // The click map is 20 x 20 at scale 2, so it spans the 40 x 40 picture, and its cleared middle
    // becomes a hole from 10 to 30.
    ring.click = {.pieces = {{test::picture{20, 20, 1}.fill(5, 5, 10, 10, 0)}}, .scale = 2, .compressed = true};
    client.roots().ship("ring", ring.bytes());
    client.roots().ship("ui.sui", test::ui::library{.elements = {{test::ui::kind::animation, "empty"}}}.bytes());
    // The panel's 10 and the part's 40 put the anchor at screen (50, 50). The body is hit within x
    // 46 to 66 and, doubled, within 42 to 82. The ring's hole covers 60 to 80, so (70, 70) misses
    // once the map is in use; mirrored, the ring lies left of 50, and (45, 70) hits instead of
    // (55, 70).
    client.run(R"(
        local taps, panel = record("on_tap"), scomponent.create_scomponent()
        panel:set_width_height(120, 100)
        panel:set_position(10, 0)
        panel:set_touch_event(true)
        panel:show()
        local function hits(x, y)
            local before = #taps
            tap(x, y)
            return #taps > before
        end
        local function place(file)
            local made = smanager.load_lib("ui:empty")
            made:load_file_ex(file, 1, -1, true)
            made:set_position(40, 50)
            made:set_touch_event(true)
            made:set_script_end("on_tap")
            panel:clear_frame(0)
            panel:add(0, made)
            panel:frame(0)
            wait_frames(2)
            return made
        end

        local hero = place("body")
        expect_equal({hits(47, 31), hits(45, 31), hits(70, 45)}, {true, false, false})
        hero:set_scale(2, 2)
        expect(hits(70, 45))

        hero = place("ring")
        wait_until(function() return not hits(70, 70) end)
        expect_equal({hits(55, 70), hits(51, 70), hits(45, 70)}, {true, false, false})
        hero:set_curr_state(0, true)
        hero:update_view()
        expect_equal({hits(55, 70), hits(45, 70)}, {false, true})
        hero:set_scale(0, 0)
        expect(not hits(50, 50))
    )");
}

} // namespace
