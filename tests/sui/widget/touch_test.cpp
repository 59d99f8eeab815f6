/*
 * Checks which widget receives a touch, in what order handlers run, and how drags, buttons, check
 * boxes and keyboard focus react. Spies note "label:event" when called, and tests compare the
 * collected notes after pressing, moving and lifting fingers. Widgets must be drawn before they
 * can be hit, so `arrange` steps the stage after its script. Taking the notes empties them, which
 * lets one test check several strokes.
 */
#include "sui/widget/smanager.h"
#include "support/ui_stage.h"

namespace
{

struct touch : testing::Test, test::ui_stage
{
    touch()
    {
        // The spelling "canel" is part of the setter names built here, so it has to stay. Drag
        // events differ: the setter says `drag_cancel`, but the event reports itself as
        // `drag_canel`.
        run(R"(
            -- Gives a widget spies for its four touch events; `answers` holds those that return true.
            function watch(widget, label, answers)
                for _, event in ipairs{"begin", "move", "end", "canel"} do
                    widget["set_script_" .. event](widget, spy(label, (answers or {})[event]))
                end
                return widget
            end
            function area(widget, x, y, width, height)
                widget:set_position(x, y) widget:set_width_height(width, height) widget:set_touch_event(true)
                return widget
            end
            function with_frames(widget, count)
                for frame = 0, count - 1 do widget:add(frame, box(0, 0, 1, 1)) end
                widget:show()
                return area(widget, 0, 0, 50, 50)
            end
            function drop_zone(widget, label, accepts)
                widget:set_script_drag_enter(spy(label, accepts))
                widget:set_script_drag_out(spy(label)) widget:set_script_drag_end(spy(label))
                widget:set_script_drag_cancel(spy(label))
                return widget
            end
            takes = {begin = true})");
    }

    /// Runs a script and draws, so that what it showed has a hit box.
    void arrange(const std::string& script)
    {
        run(script);
        step();
    }

    std::string stroke()
    {
        press(10, 10);
        move(12, 12);
        lift(12, 12);
        return take_notes();
    }
};

TEST_F(touch, events_carry_the_widget_and_every_finger)
{
    // The handler is given by name before `on` exists, so the name must be looked up when the
    // event comes.
    arrange(R"(w = box(0, 0, 50, 50) w:show() w:set_script_move("on.move")
               on = {move = function(event) last = event end})");
    press(10, 20, 3);
    move(11.5F, 22, 3);
    EXPECT_EQ(eval("last.type, last.id == w:get_pid(), #last, last[1].cur_x, last[1].cur_y, last[1].pre_x, "
                   "last[1].pre_y, last[1].vid"),
              "move,true,1,11.5,22,10,20,3");

    const sui::stouch both[] = {{0, {1, 1}, {}}, {1, {51, 1}, {}}};
    EXPECT_FALSE(sui::smanager::get_instance().on_touch_begin(both)) << "one finger is outside";
}

TEST_F(touch, goes_to_the_topmost_widget_that_takes_it)
{
    arrange("low = watch(box(0, 0, 50, 50), 'low', takes) low:show() high = box(0, 0, 50, 50) high:show()");
    const char* to_low = "low:begin low:move low:end";
    // Without a begin handler, having any other handler is enough to take the touch. With one,
    // only `true` takes it: an answer of 1 passes the touch on to `low`. Setting nil leaves the
    // old handler in place.
    const std::pair<const char*, const char*> steps[] = {
        {"", to_low},
        {"high:set_script_end(spy('high'))", "high:end"},
        {"high:set_script_begin(spy('high', 1))", "high:begin low:begin low:move low:end"},
        {"high:set_script_begin(spy('high', true)) high:set_script_begin(nil)", "high:begin high:end"},
        {"low:show_top() high:show()", to_low},
        {"ui:set_draw_only(box(0, 0, 50, 50))", ""},
        {"ui:set_draw_only(high)", "high:begin high:end"},
        {"ui:set_draw_only(nil) low:set_touch_event(false) high:hide()", ""},
    };
    for (const auto& [script, expected] : steps)
    {
        arrange(script);
        EXPECT_EQ(stroke(), expected) << script;
    }
}

TEST_F(touch, global_handlers_come_first_and_can_take_it_away)
{
    arrange(R"(watch(box(0, 0, 50, 50), 'w', takes):show() watch(box(60, 0, 50, 50), 'other', takes):show()
               ui:set_event_script(spy('g'), spy('g'), spy('g'), spy('g')))");
    EXPECT_EQ(stroke(), "g:begin w:begin g:move w:move w:end g:end");
    // The arguments are begin, move, cancel and end, in that order. Nil keeps a handler and an
    // empty string removes it, so the end handler is gone here. The move handler's `true` takes
    // the touch from `w`, which gets a cancel.
    run("ui:set_event_script(nil, spy('g', true), nil, '')");
    EXPECT_EQ(stroke(), "g:begin w:begin g:move w:canel");

    press(10, 10, 0);
    press(70, 10, 1);
    // The second finger has already handed the touch to `other`, so the cancel goes there and `w`
    // hears nothing.
    run("ui:set_event_script(spy('g', true), nil, nil, nil)");
    press(10, 10, 2);
    cancel(10, 10, 2);
    EXPECT_EQ(take_notes(), "g:begin w:begin g:begin other:begin g:begin other:canel g:canel");
}

TEST_F(touch, the_touch_only_object_silences_all_other_handlers)
{
    // The touch-only objects are stacked and the latest, `b`, rules, yet the touch still goes to
    // `a` by position. Silenced objects miss begin and move and get a cancel in place of the end.
    // Clearing `b` uncovers `ui`, which lets the global handlers speak.
    arrange(R"(a, b = box(0, 0, 50, 50), watch(box(0, 0, 50, 50), 'b', takes)
               watch(a, 'a'):set_script_begin('') b:show() a:show()
               ui:set_event_script(spy('g'), '', spy('g'), spy('g'))
               ui:set_script_touch_only(a) ui:set_script_touch_only(ui) ui:set_script_touch_only(b))");
    EXPECT_EQ(stroke(), "a:canel g:canel") << "it redirects nothing";
    run("ui:clear_script_touch_only(b)");
    EXPECT_EQ(stroke(), "g:begin a:canel g:end");
    run("ui:set_script_touch_only(a)");
    EXPECT_EQ(stroke(), "a:move a:end g:canel");
    EXPECT_EQ(eval("swig_type(ui:get_script_touch_only())"), "sui::sabstract *");
    run("ui:clear_all_script_touch_only() collectgarbage()");
    // The two references left on `a` are the script's and that of the list it is shown in.
    EXPECT_EQ(eval("ui:get_script_touch_only(), a:get_ref_count()"), "nil,2");
}

TEST_F(touch, a_component_sees_it_before_its_children)
{
    arrange(R"(panel = area(scomponent.create_scomponent(), 0, 0, 50, 50) panel:show()
               panel:add(0, watch(box(0, 0, 50, 50), 'under', takes))
               child = box(0, 0, 50, 50) panel:add(0, child))");
    // The panel hears begin and move before the child but the end after it, unless the child's end
    // handler returns true. A `true` from the panel's begin keeps the child from being asked, and
    // from its move cancels the child. In the last row the child removes itself while being asked,
    // and the panel carries on alone.
    const std::pair<const char*, const char*> steps[] = {
        {"watch(panel, 'p') watch(child, 'c', takes)", "p:begin c:begin p:move c:move c:end p:end"},
        {"watch(child, 'c', {begin = true, ['end'] = true})", "p:begin c:begin p:move c:move c:end"},
        {"watch(panel, 'p', {move = true})", "p:begin c:begin p:move c:canel p:end"},
        {"watch(panel, 'p', takes)", "p:begin p:move p:end"},
        {"watch(panel, 'p') function leave() panel:remove_child(child) return true end child:set_script_begin('leave')",
         "p:begin p:move p:end"},
    };
    for (const auto& [script, expected] : steps)
    {
        run(script);
        EXPECT_EQ(stroke(), expected) << script;
    }
    press(10, 10);
    run("ui:clear_event()");
    EXPECT_EQ(take_notes(), "p:begin under:begin under:canel p:canel");
}

TEST_F(touch, a_button_shows_its_state_in_its_frames)
{
    arrange("watch(box(0, 0, 50, 50), 'below', takes):show() b = watch(with_frames(sbutton.create_sbutton(), 4), 'b')");
    EXPECT_EQ(eval("b:is_run(), b:get_cur_frame()"), "false,0");
    press(10, 10);
    EXPECT_EQ(eval("b:get_cur_frame()"), "1");
    move(80, 10);
    lift(80, 10);
    EXPECT_EQ(eval("b:get_cur_frame(), take_notes()"), "2,b:begin b:canel");
    EXPECT_EQ(stroke(), "b:begin b:move b:end");

    // A begin handler that returns true takes over from the button, so the frame stays at 0. In
    // frame 3 the button takes no touches: the open press ends without a note and the next stroke
    // reaches `below`.
    run("b:frame(0) watch(b, 'b', takes)");
    press(10, 10);
    EXPECT_EQ(eval("b:get_cur_frame(), take_notes()"), "0,b:begin");
    run("b:frame(3)");
    lift(10, 10);
    EXPECT_EQ(stroke(), "below:begin below:move below:end");
}

TEST_F(touch, a_check_box_steps_at_each_completed_tap)
{
    arrange("c = with_frames(scheckbox.create_scheckbox(), 2) c:set_script_end(spy('c')) c:set_script_canel(spy('c'))");
    const auto after_lifting_at = [&](float x)
    {
        press(10, 10);
        lift(x, 10);
        return eval("c:get_cur_frame(), take_notes()");
    };
    EXPECT_EQ(after_lifting_at(10), "1,c:end");
    EXPECT_EQ(after_lifting_at(80), "1,c:canel");
    EXPECT_EQ(after_lifting_at(10), "0,c:end");
    // Silencing turns the end into a cancel, so the box doesn't step.
    run("ui:set_script_touch_only(ui)");
    EXPECT_EQ(after_lifting_at(10), "0,c:canel");
}

TEST_F(touch, a_drag_moves_its_item_from_target_to_target)
{
    arrange(R"(source = drop_zone(watch(box(0, 0, 20, 20), 'source', takes), 'source') source:show()
               bag = area(scomponent.create_scomponent(), 40, 0, 60, 20) bag:set_drag_event(true) bag:show()
               bag:add(0, drop_zone(box(0, 0, 20, 20), 'left', true))
               bag:add(0, drop_zone(box(21, 0, 20, 20), 'right', true))
               drop_zone(box(120, 0, 20, 20), 'bin', true):show()
               item = box(5, 60, 4, 4)
               ui:set_event_script('', '', spy('g'), ''))");
    press(10, 10);
    run("ui:drag_start(item, source)");
    // The first move after the start just sets the reference point, so the item stays at 5.
    move(30, 10);
    EXPECT_EQ(eval("item:get_x(), take_notes()"), "5,source:begin source:canel g:canel");
    run("ui:set_event_script(nil, nil, '', nil)");

    // Fractions are dropped at each move: 5 + 15.9 gives 20, and 20 + 4.1 gives 24, not the 25 of
    // a single jump from 30 to 50.
    const std::pair<float, const char*> path[] = {
        {45.9F, "20,left:drag_enter"},
        {50, "24,"},
        {70, "44,left:drag_out right:drag_enter"},
        {130, "104,right:drag_out bin:drag_enter"},
        {45, "19,bin:drag_out left:drag_enter"},
    };
    for (const auto& [x, expected] : path)
    {
        move(x, 10);
        EXPECT_EQ(eval("item:get_x(), take_notes()"), expected) << x;
    }
    // A second finger must neither move the item nor end the drag.
    press(0, 100, 1);
    move(9, 100, 1);
    lift(45, 10);
    EXPECT_EQ(eval("item:get_x(), item:get_ref_count(), take_notes()"), "19,1,left:drag_end");
}

TEST_F(touch, a_drag_without_a_target_goes_back_to_its_source_or_is_hidden)
{
    arrange(R"(source, item = drop_zone(box(0, 0, 1, 1), 'source'), box(0, 60, 4, 4)
               zone = drop_zone(box(40, 0, 20, 20), 'zone') zone:show()
               function accept(event) note(event.did == item:get_pid() and event[1].cur_x) return true end
               zone:set_script_drag_enter('accept'))");
    // `finish` is a pointer to `lift` or `cancel`. Default arguments don't apply through such a
    // pointer, so finger 0 is passed explicitly.
    const auto drag = [&](const char* start, float x, auto finish)
    {
        press(10, 10);
        run(start);
        move(x, 10);
        (this->*finish)(x, 10, 0);
        return eval("item:is_show(), take_notes()");
    };
    EXPECT_EQ(drag("ui:drag_start(item, source)", 20, &ui_stage::lift), "true,source:drag_canel");
    EXPECT_EQ(drag("ui:drag_start(item, source)", 50, &ui_stage::cancel), "true,50 zone:drag_out source:drag_canel");
    EXPECT_EQ(drag("ui:drag_start(item, nil)", 50, &ui_stage::lift), "false,50 zone:drag_end");
    // Starting a second drag ends the first, and the item is hidden because it has no source to
    // return to.
    EXPECT_EQ(drag("ui:drag_start(item, nil) ui:drag_start(source, zone)", 20, &ui_stage::lift),
              "false,zone:drag_canel");
}

TEST_F(touch, its_end_takes_the_keyboard_from_the_focused_widget)
{
    struct field : sui::sbase
    {
        field() : sbase(sui::sui_type_textbox) {}
        bool unfocus() override { return ++unfocused > 0; }
        int unfocused = 0;
    };
    const auto focused = clib::make_ref<field>();
    sui::smanager::get_instance().set_curr_focus(focused.get());
    // The first tap clears the focus and releases the widget, so the second finds nothing to
    // unfocus.
    tap(1, 1);
    tap(1, 1);
    EXPECT_EQ(focused->unfocused, 1);
    EXPECT_EQ(focused->get_ref_count(), 1);
}

TEST_F(touch, a_failing_handler_is_logged_under_the_name_it_had)
{
    // The handler renames itself before it fails, so the first message must use the name saved
    // before the call. Level 0 keeps Lua from adding a position to "boom". On the second tap the
    // new name leads to a string, which can't be called.
    arrange(R"(w = box(0, 0, 50, 50) w:show() w:set_script_begin("on.begin")
               on = {text = "", begin = function() w:set_script_begin("on.text") error("boom", 0) end})");
    tap(1, 1);
    tap(1, 1);
    EXPECT_EQ(log.take(), "[DAT ERROR]:CALL DAT M FUNCTION on.begin error[DAT ERROR]:boom\n"
                          "[DAT ERROR]:on.text function is not exits ");
}

} // namespace
