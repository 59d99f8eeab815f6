/*
 * Checks how a rich text box breaks text and widgets into lines, places them and scrolls them. The
 * fixture makes the box and three Lua globals: `write` inserts text and returns its height, `put`
 * inserts a widget and returns it, and `line` is the measured height of one character. Heights are
 * divided by `line`, so the tests do not depend on the font's height. An insertion lays the
 * content out at once, and most positions are therefore read without a step.
 */
#include "support/formats/ui_library.h"
#include "support/ui_stage.h"

namespace
{

using namespace test;

/// `rich` is 100 x 50 at the origin. A Chinese character is 20 wide and `line` high.
class srichbox : public testing::Test, protected ui_stage
{
protected:
    srichbox()
    {
        // Extra arguments of `write` and `put` go straight on to the insert call; a `true` there
        // starts a new line. The sample character is measured and then removed, so a test starts
        // with an empty box.
        run(R"(
            rich = srichbox.create_srichbox()
            rich:set_width_height(100, 50)
            rich:set_touch_event(true)
            rich:show()
            function write(text, ...) return rich:insert_utf8(text, "", 20, -1, 0, ...) end
            function put(width, height, ...)
                local widget = box(0, 0, width, height)
                rich:insert(widget, ...)
                return widget
            end
            line = write("中")
            rich:remove_all())");
    }
};

TEST_F(srichbox, breaks_text_into_lines)
{
    // Five characters fill the width of 100 and a sixth wraps; a line break at the very end adds
    // no line. `* 0` discards the first height to leave the second insertion's own: 1 on a new
    // line, but 2 when it continues a full line and wraps. An item spacing of 6 also counts after
    // the last character, so four need 4 * 26 = 104. `set_width` returns nil, so `or` goes on to
    // `write`, and characters wider than the box get a line each.
    for (const auto& [insertion, lines] : {std::pair{"write('')", "0,0"},
                                           {"write('中中中中中')", "1,1"},
                                           {"write('中中中中中中')", "2,2"},
                                           {"write('中\\n中\\n')", "2,2"},
                                           {"write('中') * 0 + write('中', true)", "1,2"},
                                           {"write('中中中中中') * 0 + write('中', 0xff000000, 1)", "2,2"},
                                           {"rich:insert_utf8('中中中中', nil, 20, -1, 6)", "2,2"},
                                           {"rich:insert_gbk(('\\214\\208'):rep(6), '', 20, -1, 0, 0, 0, true)", "2,2"},
                                           {"rich:set_width(5) or write('中中中')", "3,3"}})
    {
        run("rich:remove_all()");
        EXPECT_EQ(eval("(" + std::string{insertion} + ") / line, rich:get_line_size()"), lines) << insertion;
    }
    // Still measures the three lines of the last case above.
    EXPECT_EQ(eval("rich:get_all_height() / line, rich:remove_all(), rich:get_all_height()"), "3,true,0");
}

TEST_F(srichbox, widgets_flow_with_the_text_on_a_common_bottom_edge)
{
    // `wide` does not fit and leaves an empty first line behind, so it starts at 4. The next line
    // starts at 5 + 4 further down, 13, and is 40 high; `low` stands on its bottom edge at 13 + 40
    // - 10 = 43. `last` would need 40 + 61 = 101 and wraps to 57. The height is 0 + 5 + 40 + 7
    // plus four spaces of 4, 68.
    run("rich:set_line_space(4) wide = put(120, 5) low = put(10, 10) write('中') tall = put(10, 40) last = put(61, 7)");
    EXPECT_EQ(eval("rich:get_line_size(), rich:get_all_height(), rich:insert(nil), rich:insert(rich)"),
              "4,68,false,false");
    EXPECT_EQ(eval("wide:get_y(), low:get_y(), tall:get_x(), tall:get_y(), last:get_x(), last:get_y()"),
              "4,43,30,13,0,57");
    // The box cuts the ink at its width of 100 and at 50, which leaves 50 - 4 = 46.
    EXPECT_EQ(ink_bounds(draw()), (engine::rect{0, 4, 100, 46}));
    EXPECT_EQ(eval("rich:remove_all(), low:get_parent()"), "true,nil");
}

TEST_F(srichbox, places_each_insertion_before_it_returns)
{
    // No frame passes between these insertions and the reads. Each taller item pushes `low` down
    // to the new bottom edge, and `below`, too wide for the rest of the line, goes to 40 + 4 = 44.
    // The step at the end must move nothing.
    run("rich:set_line_space(4) low = put(10, 10) write('中')");
    EXPECT_EQ(eval("line - low:get_y()"), "10") << "text";
    run("tall = put(10, 40)");
    EXPECT_EQ(eval("low:get_y(), tall:get_y()"), "30,0") << "a widget";
    run("below = put(95, 5)");
    EXPECT_EQ(eval("below:get_x(), below:get_y()"), "0,44") << "on a line of its own";
    step();
    EXPECT_EQ(eval("low:get_y(), tall:get_y(), below:get_y()"), "30,0,44");
}

TEST_F(srichbox, each_insertion_places_every_line_at_the_scroll_and_spacing_of_the_moment)
{
    // Without the rubber band, the content is drawn at the scroll itself.
    run(R"(rich:set_need_boundary(false)
           rows = {}
           function add(height, new_line) rows[#rows + 1] = put(10, height, new_line == true) end
           function tops()
               local y = {}
               for index, row in ipairs(rows) do y[index] = row:get_y() end
               return table.concat(y, " ")
           end
           for _ = 1, 3 do add(10, true) end)");
    EXPECT_EQ(eval("tops()"), "0 10 20");
    // The cases build on each other. A spacing of 5 moves the older rows too, to 15 apart.
    // `add(30)` joins the last line, whose top stays at 45, so the row already there sinks to 45 +
    // 30 - 10 = 65.
    for (const auto& [change, tops] :
         {std::pair{"rich:set_real_distance(-15) add(10, true)", "-15 -5 5 15"},
          {"rich:set_line_space(5) add(10, true)", "-15 0 15 30 45"},
          {"add(30)", "-15 0 15 30 65 45"},
          {"rich:set_line_space(0) rich:set_real_distance(0) add(5, true)", "0 10 20 30 60 40 70"}})
    {
        run(change);
        EXPECT_EQ(eval("tops()"), tops) << change;
        step();
        EXPECT_EQ(eval("tops()"), tops) << change << ", and in the next frame";
    }
    // Forty characters at five a line make eight lines.
    run("rich:remove_all() rows = {} write(('中'):rep(40)) add(10, true)");
    EXPECT_EQ(eval("rows[1]:get_y() / line"), "8") << "below the eight lines of a text, once emptied";
}

TEST_F(srichbox, item_spacing_narrows_utf8_lines_only)
{
    // The placement supplies a line spacing of 2 and an item spacing of 3. Five characters then
    // need 5 * 23 = 115 and wrap as UTF-8, but stay on one line as GBK.
    const ui::element screen = ui::element{ui::kind::component, "screen"}.frame(
        {ui::painter{ui::kind::richbox, 0}.named("rich").set(30, tagged::int32(2)).set(31, tagged::int32(3))});
    files.ship("chat.sui",
               ui::library{.elements = {ui::element{ui::kind::richbox, "rich"}.size(100, 50), screen}}.bytes());
    run("rich = sbase.find(smanager.load_lib('chat:screen'), 'rich')");
    EXPECT_EQ(eval("rich:insert_gbk(('\\214\\208'):rep(5), '', 20, -1, 0) / line, write('中中中中中', true) / line"),
              "1,2");
    // The widget follows the wrapped fifth character at 20 + 2 * 3 = 26.
    EXPECT_EQ(eval("put(5, 5):get_x(), rich:get_line_space()"), "26,2");
}

TEST_F(srichbox, scrolls_beyond_ten_points_and_reports_no_end)
{
    // The action length of 1 must not lower the threshold: the item keeps the touch through ten
    // points, and the eleventh turns it into a drag.
    run(R"(item = put(100, 300) item:set_script_move(spy("item")) item:set_script_canel(spy("item"))
           rich:set_move_action_length(1) rich:set_move_end_script(spy("rich")))");
    step();
    press(10, 10);
    move(10, 20);
    EXPECT_EQ(eval("take_notes(), item:get_y()"), "item:move,0");
    move(10, 21);
    EXPECT_EQ(eval("take_notes(), item:get_y()"), "item:canel,10");
    lift(10, 21);
    EXPECT_TRUE(step_until("not rich:is_move()"));
    // The content is 300 high in a box of 50, so the move ends at -250. The notes stay empty
    // although an end handler is set and two moves have finished.
    run("rich:move_effect(0, -300, 5)");
    EXPECT_TRUE(step_until("not rich:is_move()"));
    EXPECT_EQ(eval("take_notes(), item:get_y()"), ",-250");

    // The item is removed and collected by its own begin handler, in the middle of the tap.
    run(R"(function wipe() rich:remove_all() item = nil collectgarbage() end item:set_script_begin("wipe"))");
    tap(10, 10);
    EXPECT_EQ(ink_bounds(draw()), engine::rect{});
}

} // namespace
