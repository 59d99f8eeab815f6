/*
 * Drives a scrolling list and its paged grid variant through Lua snippets, then checks the
 * strings, notes and pictures that come back. The fixture puts a list in the Lua global `list`; a
 * test then scrolls, touches or refills it, steps frames and reads its state with `eval`. Handlers
 * made by `spy` leave notes that `take_notes` hands over, so notes not taken yet turn up in a
 * later check. The Lua helpers look up `list` on each call, and so they still work after `load` or
 * a snippet has put another list there.
 */
#include "clib/time/time_ex.h"
#include "support/formats/ui_library.h"
#include "support/ui_stage.h"
#include "support/wait.h"

namespace
{

using namespace test;
using ui::kind;

// With `column` set, cell 1 of a grid goes below cell 0 instead of beside it. With `along_y` set,
// the next page lies below instead of to the right. The bits are independent and are or-ed into
// field 25.
constexpr std::uint8_t column = 0x01;
constexpr std::uint8_t along_y = 0x10;

/// `list` is a column 60 x 100 at the origin, with ten rows 40 high: its content ends at -320.
class slist : public testing::Test, protected ui_stage
{
protected:
    slist()
    {
        run(R"(
            function fill(count, width, height)
                for _ = 1, count do list:add_at_end(box(0, 0, width, height)) end
            end
            function at(index) return list:get_at(index):get_x() .. "/" .. list:get_at(index):get_y() end
            list = slist.create_slist()
            list:set_width_height(60, 100)
            list:set_direction_style(sbase.sui_direction_vert)
            list:set_touch_event(true)
            list:set_move_end_script(spy("list"))
            fill(10, 50, 40)
            list:show())");
        // Gives the shown list a frame before a test reads positions or touches it.
        step();
    }

    /// Replaces the list by an empty one from a library.
    void load(const ui::element& element)
    {
        // The counter gives each library of a test its own name, so a second `load` cannot meet
        // the first one's element.
        const std::string library = "lists" + std::to_string(++libraries_);
        files.ship(library + ".sui", ui::library{.elements = {element}}.bytes());
        run("list:hide() list = smanager.load_lib('" + library + ":" + element.name() + "') list:show()");
    }

    // Steps until the running move is over and returns the offset where it stopped. With no move
    // under way the condition holds already, so this also suits changes that take effect at once.
    std::string settle()
    {
        EXPECT_TRUE(step_until("not list:is_move()"));
        return eval("list:get_real_distance()");
    }

private:
    int libraries_ = 0;
};

TEST_F(slist, shows_only_the_rows_in_its_box_and_cuts_them_to_it)
{
    // Rows stand 42 apart, 40 high plus a gap of 2, which is why ten of them end at 100 - 420 =
    // -320. At -62, row 1 spans -20 to 20 and keeps its lower 20, row 2 starts at 22, and row 3
    // starts at 64 and is cut to 36. Row 4 would start at 106, below the box. The picture adds the
    // list's own 10 to each.
    run("list:set_position(10, 10) list:set_real_distance(-62)");
    EXPECT_TRUE(same_picture(
        draw(),
        picture{160, 120, black}.fill(10, 10, 50, 20, white).fill(10, 32, 50, 40, white).fill(10, 74, 50, 36, white)));
    EXPECT_EQ(eval("list:get_at(0):is_show(), list:get_at(1):is_show(), list:get_at(4):is_show()"), "false,true,false");

    // A two-frame component put first is scrolled out at -62 and must stand still. It runs once it
    // is scrolled into view, and stops again when the list is hidden.
    run(R"(playing = scomponent.create_scomponent() playing:set_width_height(5, 5)
           playing:add(0, box(0, 0, 1, 1)) playing:add(1, box(0, 0, 1, 1)) list:add_at(playing, 0))");
    step();
    EXPECT_EQ(eval("playing:is_run()"), "false");
    run("list:set_real_distance(0)");
    step();
    EXPECT_EQ(eval("playing:is_run()"), "true");
    EXPECT_EQ(eval("list:hide(), playing:is_run()"), "nil,false");
}

TEST_F(slist, removes_by_widget_id_and_index)
{
    run("first, second, third = list:get_at(0), list:get_at(1), list:get_at(2)");
    // Refused calls answer false and change nothing: an unknown id, nil, an index past the end,
    // and the list as its own item. The count of 7 below depends on that.
    EXPECT_EQ(eval("list:remove(0), list:remove(nil), list:remove_at(10), list:add_at_end(nil), list:add_at_end(list)"),
              "false,false,false,false,false");
    // An item can be named by its id, by the widget itself or by its index. After the first two
    // removals the former third row has index 0, so `remove_at(0)` takes that one and 10 - 3 = 7
    // rows stay.
    EXPECT_EQ(eval("list:remove(second:get_pid()), list:remove(first), list:remove_at(0), list:get_count()"),
              "true,true,true,7");
    EXPECT_EQ(eval("first:get_parent(), second:is_show(), third:get_parent(), list:get_at(7)"), "nil,false,nil,nil");
    // Arguments that fit no overload must raise a Lua error that lists the prototypes, not reach
    // the list.
    EXPECT_EQ(eval("list:move_effect('x', 0, 0)"),
              "error: Wrong arguments for overloaded function 'slist_move_effect'\n  Possible C/C++ prototypes are:\n"
              "    sui::slist::move_effect(int,int,unsigned int,float)\n"
              "    sui::slist::move_effect(int,int,unsigned int)\n");
}

TEST_F(slist, an_item_that_a_script_gave_to_another_container_stays_shown_there)
{
    // The holder takes both rows while the list still counts them as items. Removing them from the
    // list, emptying it and hiding it must then leave their parent and visibility alone.
    // `swig_equals` compares the wrapped objects, since two Lua proxies may stand for the same
    // widget.
    run(R"(moved, other = list:get_at(0), list:get_at(1)
           holder = scomponent.create_scomponent() holder:set_position(100, 0)
           holder:add(0, moved) holder:add(0, other) holder:show()
           list:remove(moved) list:remove_all() list:hide())");
    EXPECT_EQ(eval("moved:is_show(), other:is_show(), swig_equals(moved:get_parent(), holder), list:get_count()"),
              "true,true,true,0");
    // The two rows keep their places at 0 and 42 inside the holder, so the ink is 42 + 40 = 82
    // high.
    EXPECT_EQ(ink_bounds(draw()), (engine::rect{100, 0, 50, 82})) << "where the list last laid them out";
}

TEST_F(slist, stretches_at_both_ends)
{
    // Past an end the content follows the scroll only in part. At 50 the first row is drawn at 37,
    // and from 100 on it stays at 50, half the box's height. The far end mirrors this from -320:
    // -370 gives -357, and -900 gives -370.
    for (const auto& [position, drawn] :
         {std::pair{50, "0/37"}, {100, "0/50"}, {900, "0/50"}, {-320, "0/-320"}, {-370, "0/-357"}, {-900, "0/-370"}})
    {
        run("list:set_real_distance(" + std::to_string(position) + ") list:child_layout()");
        EXPECT_EQ(eval("at(0)"), drawn) << position;
    }

    // One row is shorter than the box, so the far end coincides with the start at 0, and -50 is
    // drawn at -37 just as 50 is drawn at 37.
    run("list:remove_all() fill(1, 50, 40) list:set_real_distance(-50) list:child_layout()");
    EXPECT_EQ(eval("at(0)"), "0/-37") << "content that fits";
    run("list:set_real_distance(50) list:set_direction_style(sbase.sui_direction_horz)");
    EXPECT_EQ(eval("at(0)"), "38/0");
    run("list:set_need_boundary(false) list:child_layout()");
    EXPECT_EQ(eval("at(0)"), "50/0");
}

TEST_F(slist, every_move_ends_where_it_should_and_is_reported_once)
{
    // Each move starts at 0, so its end is also its displacement. `move_vat` gives -2 * 10 - 0.5 *
    // 10 * 10 / 2 = -45, `move_vvt` gives (-8 + 0) / 2 * 16 = -64, and `move_vva` gives (16 - 64)
    // / (2 * 0.5) = -48. The sideways -10 of the first move has no effect on a vertical list. The
    // last two moves overshoot an end and come back to it, at 0 and -320.
    for (const auto& [move, end] : {std::pair{"move_effect(-10, -301, 7)", "-301"},
                                    {"move_effect(0, -100, 0, -7)", "-100"},
                                    {"move_svt(0, -233, -1, 13)", "-233"},
                                    {"move_sat(0, -5, 0.5, 20)", "-100"},
                                    {"move_sva(0, -171, -2, -0.7)", "-171"},
                                    {"move_vat(-2, -0.5, 10)", "-45"},
                                    {"move_vvt(-8, 0, 16)", "-64"},
                                    {"move_vva(-8, -4, 0.5)", "-48"},
                                    {"move_effect(0, 80, 5)", "0"},
                                    {"move_effect(0, -400, 5)", "-320"}})
    {
        run(std::string{"list:set_real_distance(0) list:"} + move);
        EXPECT_EQ(settle(), end) << move;
        // An exact match proves a single report, and taking the note clears it for the next move.
        EXPECT_EQ(take_notes(), "list:move_effect_end") << move;
    }
}

TEST_F(slist, refuses_moves_that_go_nowhere_or_too_far)
{
    // A refused move leaves the list at rest where it was. Some have no distance, time or
    // acceleration; others contradict themselves, as `move_sva(0, -9, 1, 1)` does, where 1 + 2 * 1
    // * -9 is negative and has no real root. Targets of 101 and -420 lie a box height or more past
    // the ends, whereas 80 and -400 are accepted in the test above. `0/0` is NaN in Lua.
    for (const std::string move :
         {"move_effect(0, 0, 9)", "move_effect(0, -9, 0)", "move_effect(0, -9, 0, 1)", "move_effect(0, 101, 9)",
          "move_effect(0, -420, 9)", "move_svt(0, -9, 1, 0)", "move_svt(0, -420, 1, 9)", "move_sat(0, 0, 1, 9)",
          "move_sva(0, -9, 1, 0)", "move_sva(0, -9, 1, 1)", "move_vat(-1, 0, 9)", "move_vat(-1, -1e30, 4e9)",
          "move_vvt(-1, -1, 9)", "move_vvt(-9, 0, 800)", "move_vva(-8, -4, -0.5)", "move_vva(0/0, 1, 1)"})
    {
        run("list:" + move);
        EXPECT_EQ(eval("list:is_move(), list:get_real_distance()"), "false,0") << move;
    }
    // The move is far too long to end by itself, so this shows that `stop_move` reports no end.
    // The empty notes also cover the refused moves above, whose notes were not taken.
    run("list:move_effect(0, -99, 1e6) list:stop_move()");
    step();
    EXPECT_EQ(take_notes(), "");
}

TEST_F(slist, an_item_keeps_the_touch_until_it_becomes_a_drag_which_bounces_back)
{
    run("row = list:get_at(0) row:set_script_move(spy('row')) row:set_script_end(spy('row')) "
        "row:set_script_canel(spy('row'))");
    // Five points of travel still belong to the row, which gets its move and end. The sixth, in
    // the next touch, makes it a drag: the row hears only `canel`, and the list follows the finger
    // from where it was pressed, 40 - 10 = 30.
    press(10, 10);
    move(10, 15);
    lift(10, 15);
    EXPECT_EQ(take_notes(), "row:move row:end");
    EXPECT_EQ(eval("list:is_move(), list:get_real_distance()"), "false,0");

    press(10, 10);
    move(10, 16);
    move(10, 40);
    EXPECT_EQ(take_notes(), "row:canel");
    EXPECT_EQ(eval("list:get_real_distance()"), "30");
    // Lifting carries the list on by the length of the last step, 40 - 16 = 24, hence 54. That is
    // past the start, so the list travels back to 0 and reports the end.
    lift(10, 40);
    EXPECT_EQ(eval("list:is_move(), list:get_real_distance()"), "true,54");
    EXPECT_EQ(settle(), "0");
    EXPECT_EQ(take_notes(), "list:move_effect_end");

    run("list:remove_all() fill(1, 50, 40)");
    // The press lands below the only row, on empty list. A cancelled touch must bring the content
    // back just as a lifted one does.
    press(10, 60);
    move(10, 30);
    cancel(10, 30);
    EXPECT_EQ(settle(), "0") << "content that fits";
}

TEST_F(slist, glides_after_a_flick_until_a_tap_that_reaches_no_item)
{
    // A single huge row keeps the end of the content out of the glide's reach.
    run("list:remove_all() fill(1, 50, 100000) list:get_at(0):set_script_end(spy('row'))");
    step();
    press(10, 90);
    const std::uint64_t pressed = clib::time_ex::get_tick();
    // The clock must have left the tick of the press before the finger moves, or the whole flick
    // could fall within one tick.
    ASSERT_TRUE(eventually([&] { return clib::time_ex::get_tick() > pressed; }));
    move(10, 10);
    lift(10, 10);
    // The drag of -80 is followed by a last step of the same length, giving -160, and the glide
    // goes on from there.
    EXPECT_EQ(eval("list:is_move(), list:get_real_distance()"), "true,-160");
    EXPECT_TRUE(step_until("list:get_real_distance() < -160"));

    run("list:move_effect(0, -99, 1e6) take_notes()");
    // A tap on a moving list stops it and reports the end, unlike `stop_move`. The row under the
    // finger has an end handler too, but no `row:end` may appear.
    tap(10, 10);
    EXPECT_EQ(take_notes(), "list:move_effect_end");
    EXPECT_EQ(eval("list:is_move()"), "false");
}

TEST_F(slist, counts_and_turns_pages)
{
    // This list has no page size, so it stays on page 1 whatever page is asked for.
    EXPECT_EQ(eval("list:set_cur_page(2), list:get_cur_page(), list:get_real_distance()"), "nil,1,0");

    // Field 37 puts three rows on a page. Rows of this list stand 40 apart with no gap, so a page
    // is 120 long and twelve rows make four pages.
    load(ui::element{kind::list, "pages"}
             .size(60, 100)
             .set(25, tagged::uint8(column | along_y))
             .set(37, tagged::uint32(3)));
    EXPECT_EQ(eval("list:set_cur_page(4), list:get_cur_page(), list:get_real_distance()"), "nil,1,0");
    run("fill(12, 50, 40)");
    // Changes follow on from one another. An offset just past a page's start already counts as the
    // next page, so -121 is page 3 although page 2 starts at -120. Page numbers are held to 1 to
    // 4.
    for (const auto& [change, state] : {std::pair{"set_cur_page(2)", "2,-120"},
                                        {"set_real_distance(-121)", "3,-121"},
                                        {"set_cur_page(99)", "4,-360"},
                                        {"set_cur_page(0)", "1,0"},
                                        {"move_page_effect(3, 7)", "3,-240"},
                                        {"move_page_svt(2, 1, 7)", "2,-120"},
                                        {"move_page_sva(4, -1, -3)", "4,-360"},
                                        {"move_page_sat(3, -2.4, 10)", "3,-240"}})
    {
        run(std::string{"list:"} + change);
        settle();
        EXPECT_EQ(eval("list:get_cur_page(), list:get_real_distance()"), state) << change;
    }
}

TEST_F(slist, draws_the_indicators_of_its_axis_outside_the_clip)
{
    ui::element element = ui::element{kind::list, "arrows"}.size(20, 20).set(25, tagged::uint8(column | along_y));
    // The slot decides x, so the picture tells which ones were drawn: 50, 60 and 70 are slots 2, 3
    // and 4. The first two slots stay away on this vertical list. The box is only 20 wide, yet
    // these marks appear outside it, while the row of 30 x 30 is cut.
    for (int slot = 0; slot < 5; ++slot)
        element.set(28 + slot, tagged::record({{15, ui::rectangle(5, 5, red).at(30 + 10 * slot, 0).as_field()}}));
    load(element);
    run("fill(1, 30, 30)");
    EXPECT_TRUE(same_picture(draw(), picture{160, 120, black}
                                         .fill(0, 0, 20, 20, white)
                                         .fill(50, 0, 5, 5, red)
                                         .fill(60, 0, 5, 5, red)
                                         .fill(70, 0, 5, 5, red)));
}

TEST_F(slist, a_grid_fills_pages_in_either_direction_along_either_axis)
{
    // Fields 46 and 47 make pages of 2 cells down and 3 across, so cell 6 opens the second page.
    // It starts 30 to the right or, with `along_y`, 40 below.
    for (const auto& [directions, cells] : {std::pair{0, "10/0,20/0,30/0"},
                                            {column, "0/20,10/0,30/0"},
                                            {along_y, "10/0,20/0,0/40"},
                                            {column | along_y, "0/20,10/0,0/40"}})
    {
        load(ui::element{kind::listview, "grid"}
                 .size(30, 40)
                 .set(25, tagged::uint8(static_cast<std::uint8_t>(directions)))
                 .set(46, tagged::int32(2))
                 .set(47, tagged::int32(3)));
        run("fill(12, 10, 20) list:child_layout()");
        EXPECT_EQ(eval("at(1), at(2), at(6)"), cells) << directions;
        EXPECT_EQ(eval("list:get_at(6):is_show()"), "false");

        // Twelve cells make two pages, so page 5 is held to 2. Cell 6 then takes the corner and
        // cell 5 is hidden.
        run("list:move_page_effect(5, 3)");
        settle();
        EXPECT_EQ(eval("list:get_cur_page(), at(6), list:get_at(6):is_show(), list:get_at(5):is_show()"),
                  "2,0/0,true,false");
    }

    // Without the two counts there are no pages to turn: the cells stand in one row and the move
    // is refused.
    load(ui::element{kind::listview, "shapeless"}.size(30, 40));
    run("fill(3, 10, 20) list:set_cur_page(2) list:move_page_effect(2, 3)");
    EXPECT_EQ(eval("list:get_cur_page(), at(2), list:is_move()"), "1,20/0,false");
}

TEST_F(slist, a_grid_hides_the_cells_outside_its_box_and_lets_them_play_on)
{
    // Nine cells fill the first page, so `playing` opens the second at 30/0. Unlike a scrolled-out
    // row of a plain list, it must go on running while hidden, which the changing frame number
    // confirms.
    run(R"(playing = scomponent.create_scomponent() playing:set_width_height(8, 18) playing:set_delay(1)
           playing:add(0, box(0, 0, 1, 1)) playing:add(1, box(0, 0, 1, 1))
           list:hide() list = slistview.create_slistview() list:set_width_height(30, 60) list:set_need_boundary(false)
           fill(9, 8, 18) list:add_at_end(playing) list:show())");
    step();
    EXPECT_EQ(eval("at(9), playing:is_show(), playing:is_run()"), "30/0,false,true");
    run("frame = playing:get_cur_frame()");
    EXPECT_TRUE(step_until("playing:get_cur_frame() ~= frame"));
    run("list:set_cur_page(2)");
    step();
    EXPECT_EQ(eval("at(9), playing:is_show(), playing:is_run(), list:get_at(0):is_show()"), "0/0,true,true,false");
}

TEST_F(slist, handlers_may_empty_and_drop_it)
{
    // The handler empties the list, drops its last script reference and collects garbage while the
    // list is still calling it. Nothing may touch the freed widgets afterwards, neither in the
    // rest of the tap nor in the next step.
    run(R"(function tear_down() list:remove_all() list:hide() list = nil collectgarbage() note("gone") return true end
           list:get_at(0):set_script_begin("tear_down"))");
    tap(10, 10);
    step();
    EXPECT_EQ(take_notes(), "gone");

    // The same handler now runs from the end of a page move, so the list goes away during its own
    // step.
    run(R"(list = slistview.create_slistview() list:set_width_height(20, 20) fill(30, 9, 9) list:show()
           list:set_move_end_script("tear_down") list:move_page_effect(2, 1))");
    EXPECT_TRUE(step_until("not list"));
    EXPECT_EQ(ink_bounds(draw()), engine::rect{});
}

} // namespace
