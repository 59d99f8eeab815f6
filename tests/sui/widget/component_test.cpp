/*
 * Drives container widgets by Lua script on a staged UI and checks their frames, playback, lookup
 * by path, ownership and nesting limits. The fixture defines the Lua helpers that build the
 * widgets. A test runs a script, steps or draws the stage, and reads values back through `eval`,
 * which joins them with commas. Script globals such as `c` live on between the runs of a test, and
 * rows of the `steps` tables build on earlier rows, so order matters.
 */
#include "support/formats/ui_library.h"
#include "support/ui_stage.h"

namespace
{

using namespace test;

struct component : testing::Test, ui_stage
{
    component()
    {
        run(R"(function group(name) local made = scomponent.create_scomponent() made:set_name(name) return made end
               function film(frames)
                   local made = group()
                   for frame = 0, frames - 1 do made:add(frame, box(frame * 10, 0, 10, 10)) end
                   return made
               end)");
    }

    /// Ships the element "film:e", of three frames.
    void ship_film(ui::element film)
    {
        // Tests ship several variants under this one name, so the library loaded before is dropped
        // first; otherwise the load could hand out the earlier film.
        files.ship("film.sui", ui::library{.elements = {film.frame({}).frame({}).frame({})}}.bytes());
        run("ui:unload_lib('film') c = smanager.load_lib('film:e')");
    }
};

TEST_F(component, shows_one_frame_at_a_time)
{
    run("c = group()");
    // 4294967295 is 2^32 - 1 and stands for no current frame. The empty container refuses a child
    // for that frame as well as a nil child, and neither attempt creates a frame.
    EXPECT_EQ(eval("c:get_cur_frame(), c:add(c:get_cur_frame(), box(0, 0, 1, 1)), c:add(0, nil), c:frame(2), "
                   "c:get_frame_count()"),
              "4294967295,false,false,true,0");
    // Adding to frame 2 also creates the empty frames 0 and 1, but selects none of them.
    run("c:add(2, box(20, 0, 10, 10)) c:set_loop(false)");
    EXPECT_EQ(eval("c:get_frame_count(), c:get_frame_element(2), c:get_frame_element(3), c:get_cur_frame()"),
              "3,1,0,4294967295");

    // With frames 0 to 2, `frame(5)` lands on the last one, and `next_frame(2)` goes from 2
    // through 0 to 1 although looping is off. Adding the hidden `w` at index 0 shows it and pushes
    // the other box to index 1, where the first `remove_child(1, 1)` finds it. `clear_frame` hides
    // `w` again.
    const std::pair<const char*, engine::rect> steps[] = {
        {"c:show()", {}},
        {"c:frame(5)", {20, 0, 10, 10}},
        {"c:add(1, box(10, 0, 10, 10))", {20, 0, 10, 10}},
        {"c:next_frame(2)", {10, 0, 10, 10}},
        {"w = box(0, 0, 5, 20) w:hide() c:add(1, 0, w)", {0, 0, 20, 20}},
        {"assert(c:remove_child(1, 1) and not c:remove_child(1, 1))", {0, 0, 5, 20}},
        {"assert(c:clear_frame(1) == false and not w:is_show())", {}},
        {"c:next_frame()", {20, 0, 10, 10}},
    };
    for (const auto& [script, expected] : steps)
    {
        run(script);
        EXPECT_EQ(ink_bounds(draw()), expected) << script;
    }
}

TEST_F(component, plays_its_frames_as_often_as_the_library_says)
{
    for (const int times : {0, 1, 40})
    {
        ship_film(ui::element{ui::kind::component, "e"}.plays(0, times));
        run("c:set_script_play_end(spy('c')) start = smanager.smanager_get_cur_time() c:start_run()");
        EXPECT_EQ(eval("c:is_run(), c:get_rep_count()"), "true," + std::to_string(times));
        ASSERT_TRUE(step_until("not c:is_run()"));
        // One more step after the end would reveal a second `play_end` or a jump back to frame 0.
        step();
        EXPECT_EQ(eval("c:get_cur_frame(), c:get_ref_count(), take_notes()"), "2,1,c:play_end");
        // Three frames a play must take at least one clock unit each, so 40 plays need 120 or
        // more.
        EXPECT_GE(std::stoi(eval("smanager.smanager_get_cur_time() - start")), 3 * times);
    }
}

TEST_F(component, plays_by_the_ui_clock)
{
    run("smanager.set_ui_tick_rate(0) smanager.set_ui_tick_rate(-1) c = film(1000) c:set_delay(1) c:show()");
    step();
    run("start = smanager.smanager_get_cur_time()");
    ASSERT_TRUE(step_until("smanager.smanager_get_cur_time() > start + 20"));
    EXPECT_EQ(eval("c:is_run(), c:get_cur_frame(), smanager.get_ui_tick_rate()"), "true,0,0");

    // The rate divides the delay: 600000 / 10000 leaves 60 clock units for a frame.
    run("c:set_delay(600000) smanager.set_ui_tick_rate(10000)");
    EXPECT_TRUE(step_until("c:get_cur_frame() > 0"));
    for (const char* rate : {"1e30", "1/0", "0/0"})
    {
        run(std::string{"c:set_delay(1) start = smanager.smanager_get_cur_time() smanager.set_ui_tick_rate("} + rate +
            ")");
        EXPECT_TRUE(step_until("smanager.smanager_get_cur_time() > start + 2"));
    }
}

TEST_F(component, a_start_decides_the_frame)
{
    const auto frames = [&](bool restart, const std::string& before)
    {
        ship_film(ui::element{ui::kind::component, "e"}.set(20, tagged::int32(1)).set(21, tagged::boolean(restart)));
        return lua.run(before + R"(
            local built = c:get_cur_frame()
            c:start_run() local first = c:get_cur_frame()
            c:next_frame() c:stop_run() c:start_run()
            return built, first, c:get_cur_frame())");
    };
    // Without restart, the second start keeps the frame that `next_frame` reached; with it, the
    // film goes back to frame 1. A frame chosen by script beforehand survives the first start
    // either way. From there the step wraps 2 to 0, which the second start keeps or replaces by 1.
    EXPECT_EQ(frames(false, ""), "1,0,1");
    EXPECT_EQ(frames(true, ""), "1,1,1");
    EXPECT_EQ(frames(true, "c:frame(2)"), "2,2,1");
    EXPECT_EQ(frames(false, "c:frame(2)"), "2,2,0");
}

TEST_F(component, starting_and_stopping_reach_the_shown_children)
{
    // Both films stay alive through their globals when `outer` is collected in the last row, so
    // `shown` stops because its container died, not because it was destroyed itself.
    run(R"(outer, shown, waiting = group(), film(2), film(2)
           outer:set_loop(false) outer:add(0, shown) outer:add(1, waiting))");
    const std::pair<const char*, const char*> steps[] = {
        {"", "true,false"},
        {"outer:hide() assert(not outer:start_run())", "false,false"},
        {"outer:show()", "true,false"},
        {"outer:frame(1)", "false,true"},
        {"outer:remove_child(waiting)", "false,false"},
        {"outer:frame(0) outer:hide()", "false,false"},
        {"shown:start_run()", "true,false"},
        {"outer = nil collectgarbage()", "false,false"},
    };
    for (const auto& [script, expected] : steps)
    {
        run(script);
        step();
        EXPECT_EQ(eval("shown:is_run(), waiting:is_run()"), expected) << script;
    }
}

TEST_F(component, finds_descendants_by_path)
{
    run(R"(top, middle, leaf = group(), group("middle"), scheckbox.create_scheckbox()
           leaf:set_name("leaf") leaf:set_name(nil) top:add(0, group()) top:add(1, middle) middle:add(0, leaf))");
    for (const char* path : {"middle.leaf", "middle leaf", ":middle\\t\\r\\n.leaf."})
        EXPECT_EQ(eval(std::string{"swig_equals(leaf, sbase.find(top, '"} + path + "'))"), "true") << path;
    // `select('#', ...)` counts results, so 0 means no value at all rather than a nil. Each name
    // is matched against direct children, so "leaf" alone isn't found from `top`.
    for (const char* path : {"", " .", "leaf", "middle.leaf.leaf"})
        EXPECT_EQ(eval(std::string{"select('#', sbase.find(top, '"} + path + "'))"), "0") << path;
    EXPECT_EQ(
        eval("swig_type(sbase.find(middle, 'leaf')), swig_type(sbase.get_parent(leaf)), swig_type(leaf:get_parent())"),
        "sui::scomponent *,sui::scomponent *,sui::sbase *");
}

TEST_F(component, add_leaves_a_child_in_its_old_container_and_set_parent_takes_it_out)
{
    // Both containers hold `w`, but its parent link points to `b`, the last to add it. That is why
    // `a` removes it neither by object nor by index.
    run("a, b, w = group(), group(), box(0, 0, 1, 1) a:add(0, w) b:add(0, w) a:remove_child(w)");
    EXPECT_EQ(eval("a:get_frame_element(0), b:get_frame_element(0), a:remove_child(0, 0)"), "1,1,false");
    run("w:set_parent(a)");
    EXPECT_EQ(eval("a:get_frame_element(0), b:get_frame_element(0), swig_equals(a, w:get_parent())"), "1,0,true");
}

TEST_F(component, links_to_a_dead_parent_become_null)
{
    // The container is a local of this chunk, so the collection below destroys it and both boxes
    // lose its offset: `held` goes from x = 51 back to 1.
    run(R"(held, linked = box(1, 0, 1, 1), box(2, 0, 1, 1)
           local parent = group() parent:set_position(50, 0) parent:add(0, held) linked:set_parent(parent))");
    run("collectgarbage()");
    EXPECT_EQ(eval("held:get_parent(), sbase.get_parent(linked), held:get_screen_pos().x, linked:get_screen_pos().x"),
              "nil,nil,1,2");
}

TEST_F(component, nothing_gets_inside_itself_or_too_deep)
{
    run("a, b, c = group(), group(), group() a:add(0, b) b:add(3, c)");
    EXPECT_EQ(eval("a:add(0, a), c:add(0, a), c:add(0, 'missing:e', a), c:get_frame_count()"), "false,false,false,0");
    run("a:set_parent(c) a:set_parent(a)");
    EXPECT_EQ(eval("a:get_parent()"), "nil");
    // Removing the parent links leaves the containers holding one another, so a check that climbed
    // from child to parent would overlook this loop.
    run("b:set_parent(group()) a:add(0, b) b:remove_parent() c:remove_parent() b:set_parent(nil)");
    EXPECT_EQ(eval("c:add(0, a)"), "false") << "without links, a still holds b and b holds c";

    // One chain grows by wrapping its top, the other by extending its bottom, and both must end at
    // 128 containers, counting the first. The second drops its parent links at each level, so
    // depth can't be found by climbing them.
    run(R"(upward, downward = 1, 1
           local top = group()
           while true do local outer = group() if not outer:add(0, top) then break end top, upward = outer, upward + 1 end
           top = group()
           local bottom = top
           while true do
               local inner = group()
               if not bottom:add(0, inner) then break end
               inner:set_parent(inner) inner:remove_parent()
               bottom, downward = inner, downward + 1
           end
           keep = top)");
    EXPECT_EQ(eval("upward, downward"), "128,128");
}

// The ways down from a container double with each level: 2, 4, 8 and so on. The counter includes
// the round in which an add is refused, so 21 means twenty full levels and one cut short.
TEST_F(component, children_are_shared_only_while_walks_stay_short)
{
    // Each level holds both containers of the one below, which doubles what a walk meets from the top.
    run(R"(levels = 0
           local below, refused = {group(), group()}, false
           while not refused do
               local level = {group(), group()}
               for _, outer in ipairs(level) do
                   for _, inner in ipairs(below) do refused = not outer:add(0, inner) or refused end
               end
               below, levels = level, levels + 1
           end
           top = group() top:add(0, below[1]) top:show())");
    step();
    EXPECT_EQ(eval("levels"), "21") << "the next would have made a walk from the top meet over a million widgets";
}

/// Every handler and every step between events does something drastic to a random widget.
TEST_F(component, survives_scripts_that_change_everything_at_any_time)
{
    // The fixed seed makes the sequence repeatable. Handlers call `chaos` again from inside an
    // act, and `nesting` stops this after three acts. `pcall` keeps a failing act from skipping
    // the line that counts `nesting` down again.
    run(R"(
        math.randomseed(7)
        local pool, nesting = {}, 0
        local makers = {scomponent.create_scomponent, sbutton.create_sbutton, scheckbox.create_scheckbox,
                        srectangle.create_srectangle}
        local function fresh()
            local made = makers[math.random(#makers)]()
            made:set_width_height(160, 120) made:set_touch_event(true)
            for _, event in ipairs{"begin", "move", "end", "canel", "drag_enter", "drag_out", "drag_end", "drag_cancel"} do
                if math.random(3) > 1 then made["set_script_" .. event](made, "chaos") end
            end
            return made
        end
        local function any() local slot = math.random(8) pool[slot] = pool[slot] or fresh() return pool[slot] end
        local acts = {
            function(w) w:add(math.random(0, 1), any()) end, function(w) w:add(0, any()) end,
            function(w) w:add(0, 0, any()) end, function(w) w:add(0, "missing:e", any()) end,
            function(w) w:remove_child(any()) end, function(w) w:remove_child(0, 0) end,
            function(w) w:clear_frame(0) end, function(w) w:next_frame() end,
            function(w) w:set_parent(any()) end, function(w) w:set_parent(nil) end, function(w) w:remove_parent() end,
            function(w) w:show() end, function(w) w:show_top() end, function(w) w:hide() end,
            function(w) ui:show_sui(w) end, function(w) w:get_screen_pos() w:set_z(math.random(3)) w:set_zsort(true) end,
            function(w) w:execute(0, "chaos", 0) end, function(w) w:clear_effect() end,
            function(w) ui:drag_start(w, math.random(2) == 1 and any() or nil) end, function() ui:clear_event() end,
            function(w) ui:set_draw_only(math.random(4) == 1 and w or nil) end,
            function() local slot = math.random(8) if pool[slot] then pool[slot]:__gc() pool[slot] = nil end end,
            function() pool[math.random(8)] = nil collectgarbage() end,
        }
        function chaos()
            nesting = nesting + 1
            if nesting < 4 then pcall(acts[math.random(#acts)], any()) end
            nesting = nesting - 1
            return math.random(3) == 1
        end)");
    // Nothing is compared: surviving is the whole test. Every third round omits the lift, so round
    // 3 leaves finger 1 down while round 4 presses finger 0.
    for (int round = 0; round < 1500; ++round)
    {
        run("chaos() chaos()");
        step();
        press(10, 10, round % 2);
        move(20, 10, round % 2);
        move(30, 10, round % 2);
        if (round % 3 != 0)
            lift(30, 10, round % 2);
    }
}

} // namespace
