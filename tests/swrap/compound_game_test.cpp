// What the containers with items have in common, and all compound widgets together under the launcher.
#include "support/game.h"
#include "support/ui_stage.h"

namespace
{

using namespace test;

// Puts the compound widgets through touches from Lua. One test drags over a component held by a
// track bar, a list and a rich text box in turn; the other lays many widgets out in a 480 x 320
// game and drives them by drags, taps, typing and the keyboard. That script makes its own checks
// and saves a screenshot, in which the C++ code then looks at single pixels.
TEST(compound_widgets, drags_and_starts_reach_what_they_hold)
{
    ui_stage stage;
    for (const std::string making :
         {"strackbar.create_strackbar() holder:set_track(held)", "slist.create_slist() holder:add_at_end(held)",
          "srichbox.create_srichbox() holder:insert(held)"})
    {
        // `making` completes `holder =` and then hands `held` over, so `held` must exist first.
        // Lua needs no separator between the two statements.
        stage.run(R"(held = scomponent.create_scomponent() held:set_width_height(40, 40) held:set_touch_event(true)
                     held:add(0, box(0, 0, 1, 1)) held:add(1, box(0, 0, 1, 1))
                     held:set_script_drag_enter(spy("held", true)) held:set_script_drag_end(spy("held"))
                     holder = )" +
                  making + R"(
                     holder:set_width_height(80, 80) holder:set_touch_event(true) holder:set_drag_event(true)
                     holder:show())");
        stage.step();
        // The press falls outside the 80 x 80 holder and the move ends within the 40 x 40 `held`,
        // so the drag enters it from outside.
        stage.press(100, 100);
        stage.run("ui:drag_start(box(0, 0, 1, 1), holder)");
        stage.move(10, 10);
        stage.lift(10, 10);
        // Lua evaluates the list from left to right: `held` runs before `hide`, which gives nil,
        // and no longer after it.
        EXPECT_EQ(stage.eval("take_notes(), held:is_run(), holder:hide(), held:is_run()"),
                  "held:drag_enter held:drag_end,true,nil,false")
            << making;
    }
}

TEST(compound_widgets, answer_the_launchers_touches_text_and_keyboard)
{
    game game{480, 320};
    // `put` gives a background to what has `add`, except for the conveyor, known by its
    // `set_speed`, whose `add` takes an item first and not a frame. A list pulled down by 40 at
    // its top comes back to 0. The slider's track has 220 - 20 = 200 to travel, so a drag of 100
    // gives 50. The backspace takes the "!", and the keyboard's 120 lifts the field from y 270 to
    // 150.
    game.play(R"(
        local function block(width, height, color)
            local made = srectangle.create_srectangle()
            made:set_width_height(width, height)
            made:set_fill_color(color)
            made:set_touch_event(true)
            return made
        end
        local function caption(text)
            local made = slabel.create_slabel()
            made:set_text(text)
            return made
        end
        local function put(widget, x, y, width, height)
            widget:set_position(x, y)
            widget:set_width_height(width, height)
            widget:set_touch_event(true)
            if widget.add and not widget.set_speed then widget:add(0, block(width, height, 0xff304060)) end
            widget:show()
            return widget
        end

        local list = put(slist.create_slist(), 10, 10, 100, 150)
        list:set_direction_style(sbase.sui_direction_vert)
        for row = 1, 20 do list:add_at_end(caption("第 " .. row .. " 行")) end

        local grid = put(slistview.create_slistview(), 120, 10, 96, 96)
        for cell = 1, 18 do grid:add_at_end(block(30, 30, 0xff00a000 + cell * 14)) end

        local rich = put(srichbox.create_srichbox(), 230, 10, 240, 110)
        rich:insert_utf8("Text flows 文字环绕 ", "", 20, 0xffffffff, 0)
        rich:insert(block(30, 40, 0xffff8000))
        rich:insert_utf8(" round widgets, and is cut off at the foot of the box, 很长很长很长很长的一段文字", "", 18,
                         0xffffff00, 0, 0xff000000, 1)

        local bar = put(sprogress.create_sprogress(), 230, 130, 200, 10)
        bar:set_track(block(4, 14, 0xffffffff))
        bar:change_value(60)

        local slider = put(strackbar.create_strackbar(), 230, 155, 220, 16)
        slider:set_track(block(20, 16, 0xffff4040))

        local flop = put(sflop.create_sflop(), 10, 180, 200, 60)
        flop:set_interval_x(-14)
        flop:set_interval_scale(0.2, 0.2)
        for card = 1, 7 do
            local face = scomponent.create_scomponent()
            face:set_width_height(50, 60)
            face:add(0, block(50, 60, 0xffc00000 + card * 0x2020))
            flop:insert(face)
        end

        local belt = put(sconveyor.create_sconveyor(), 230, 200, 200, 30)
        belt:set_convey_model(sbase.sui_convey_model_loop)
        belt:add(caption("News runs by: 新闻滚动播出中"), 0, -1)

        local field = put(stextbox.create_stextbox(), 10, 270, 200, 30)
        wait_frames(1)

        drag(50, 20, 50, 60)
        wait_until(function() return not list:is_move() end)
        expect_equal(list:get_real_distance(), 0)
        grid:move_page_effect(2, 20)
        wait_until(function() return not grid:is_move() end)
        expect_equal(grid:get_cur_page(), 2)
        drag(240, 160, 340, 160)
        expect_equal(slider:get_cur_value(), 50)

        tap(20, 280)
        send("text 你好, world!", "backspace")
        expect_equal(field:get_text(), "你好, world")
        screenshot("all")

        send("keyboard show 120")
        wait_until(function() return field:get_screen_pos().y == 150 end)
        tap(400, 300)
        send("keyboard hide")
        wait_until(function() return field:get_screen_pos().y == 270 end)
    )");

    const picture shown = game.screenshot("all");
    // Three by three cells of 30 fit into 96 x 96, so page 2 starts with cell 10.
    EXPECT_TRUE(same_color(shown.at(125, 15), 0xff00a000 + 10 * 14)) << "the first cell of page 2";
    // At 50 the track covers x 330 to 350.
    EXPECT_TRUE(same_color(shown.at(340, 160), 0xffff4040)) << "the slider's track";
}

} // namespace
