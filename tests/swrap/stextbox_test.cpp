/*
 * Types into text boxes through the engine's input method and checks the text, the handlers' notes
 * and how far the UI rises for the on-screen keyboard. Only the box with the focus receives input,
 * so the tests focus one first, by a tap or from Lua. Keyboard notices are sent by hand with a
 * height and a duration in seconds; the UI then moves over several frames, which the tests wait
 * for through `ui_y`. The last test plays the same lift in a whole game.
 */
#include "engine/input/input_method.h"
#include "support/formats/ui_library.h"
#include "support/game.h"
#include "support/ui_stage.h"
#include "support/wait.h"

namespace
{

using namespace test;
using engine::keyboard_event;

class stextbox : public testing::Test, protected ui_stage
{
protected:
    stextbox() : ui_stage(200, 400)
    {
        // `heard` notes the event's word, with the text if there is one, and `on_keyboard` notes
        // type, target and duration. `watch` attaches them to every event by building the setter's
        // name. The marker sits at the origin, so its screen position shows how far the whole UI
        // has moved.
        run(R"(
            function heard(_, word, text) note(text and word .. "=" .. text or word) end
            function on_keyboard(event) note(event.type .. "@" .. event.tary .. "/" .. event.duration) end
            function watch(field)
                for _, event in ipairs{"focus", "unfocus", "onenter", "oninsert", "ondelete", "onchange"} do
                    field["set_script_" .. event](field, "heard")
                end
                for _, event in ipairs{"will_show", "did_show", "will_hide", "did_hide"} do
                    field["set_script_keyboard_" .. event](field, "on_keyboard")
                end
                field:show()
                return field
            end
            local marker = box(0, 0, 0, 0)
            marker:show()
            function ui_y() return marker:get_screen_pos().y end
            field = watch(stextbox.create_stextbox())
            field:set_width_height(100, 60))");
        step();
    }

    // Returns all notes since they were last taken, including those from before the typing. Some
    // tests use this to see a change of focus together with its effect on input.
    std::string type(std::string_view text)
    {
        input.insert_text(text);
        return take_notes();
    }

    engine::input_method& input = engine::input_method::get_instance();
};

TEST_F(stextbox, takes_typing_up_to_its_length)
{
    // Without the focus, typing goes nowhere.
    EXPECT_EQ(type("a"), "");
    tap(10, 10);
    EXPECT_EQ(eval("field:set_max_length(4), field:focus(), take_notes()"), "nil,true,foucs");
    // The limit of 4 counts a Chinese character as two: `ab` and 中 fill it. The `c` is then
    // refused, noted as a bare `oninsert` with no change, and `set_text` below keeps only 1 + 2 of
    // 5.
    EXPECT_EQ(type("ab"), "oninsert=ab onchange");
    EXPECT_EQ(type("中"), "oninsert=中 onchange");
    EXPECT_EQ(type("c"), "oninsert");
    // In a single-line box a line break is not stored but reported as `onenter`.
    EXPECT_EQ(type("\n"), "onenter");
    EXPECT_EQ(log.take(), "");
    input.delete_backward();
    EXPECT_EQ(take_notes(), "ondelete=中 onchange");
    // The line break ends the input: `x` is kept, `yz` is dropped, and the dropped text is logged.
    EXPECT_EQ(type("x\nyz"), "oninsert=x onchange onenter");
    EXPECT_NE(log.take().find("[textbox]insertText:x\nyz\n len:1, all len:4 is end"), std::string::npos);
    EXPECT_EQ(input.get_content_text(), "abx");

    EXPECT_EQ(eval("field:set_text('a中文'), field:get_text()"), "nil,a中");
    // Neither byte can begin a UTF-8 character, and the handler changes the text while the
    // deletion is still under way.
    run(R"(field:set_text('\128\128') field:set_script_ondelete("wipe") function wipe() field:set_text("") end)");
    input.delete_backward();
    EXPECT_EQ(eval("field:get_text()"), "");
}

TEST_F(stextbox, only_one_has_the_focus)
{
    tap(10, 10);
    // A second tap on the focused box gives the focus up and takes it again.
    tap(10, 10);
    EXPECT_EQ(take_notes(), "foucs unfocus foucs");
    // The old box hears `unfocus` before the new one hears its focus, and `b` reaches just one of
    // them. `unfocus` answers false for a box that does not have the focus.
    run("other = watch(stextbox.create_stextbox()) other:focus()");
    EXPECT_EQ(type("b"), "unfocus foucs oninsert=b onchange");
    EXPECT_EQ(eval("field:unfocus(), field:focus(), take_notes()"), "false,true,unfocus foucs");
    // A tap beside the boxes clears the focus, so `c` is lost.
    tap(150, 300);
    EXPECT_EQ(type("c"), "unfocus");
}

TEST_F(stextbox, keeps_the_end_of_its_text_in_view_and_blinks)
{
    EXPECT_EQ(eval("field:set_text('中文中文中文'), field:get_layout()"), "nil,20");
    EXPECT_EQ(eval("field:set_text(''), field:get_layout(), field:focus()"), "nil,17,true");
    // With no text the cursor is the only ink, one point wide. Waiting for it both to show and to
    // vanish works whatever phase the blinking starts in.
    EXPECT_TRUE(eventually([&] { return ink_bounds(draw()).width == 1 && ink_bounds(draw()).height >= 19; }));
    EXPECT_TRUE(eventually([&] { return ink_bounds(draw()).width == 0; }));
}

TEST_F(stextbox, a_password_is_neither_shown_nor_logged)
{
    // The reference is three plain asterisks, for the three characters typed below. Neither
    // picture is taken with the focus, as a blinking cursor would make them differ.
    run("field:set_text('***')");
    const picture masked = draw();

    const ui::element password = ui::element{ui::kind::textbox, "password"}
                                     .size(100, 60)
                                     .set(19, tagged::float32(20))
                                     .set(21, tagged::uint32(white))
                                     .set(22, tagged::uint8(17))
                                     .set(28, tagged::uint16(4))
                                     .set(29, tagged::uint8(1));
    files.ship("login.sui", ui::library{.elements = {password}}.bytes());
    run("field:hide() field = watch(smanager.load_lib('login:password')) field:focus()");
    type("中文");
    // Text after the line break is dropped as in the length test, where it was logged; here it
    // must not reach the log.
    type("q\nsecret");
    run("field:unfocus()");
    EXPECT_EQ(eval("field:get_text()"), "中文q");
    EXPECT_EQ(log.take().find("secret"), std::string::npos);
    EXPECT_TRUE(same_picture(draw(), masked));
}

TEST_F(stextbox, lifts_the_ui_over_the_keyboard_and_lets_it_down)
{
    run("field:set_position(0, 250) field:set_keyboard_offy(5) field:set_is_multiline(true) field:focus() "
        "take_notes()");
    // The cursor's foot is at 270 of 400, and 130 - 45 leaves 85 free, more than this keyboard's
    // 50. The UI stays down although the keyboard counts as shown.
    input.notify_keyboard(keyboard_event::will_show, 50, 0);
    EXPECT_EQ(eval("take_notes(), stextbox.keyboard_is_show()"), "will_show@0/0,true");

    // The cursor's foot is 130 above the bottom, and 45 below it must stay clear.
    input.notify_keyboard(keyboard_event::will_show, 200, 0.015625F);
    // 200 - 130 + 45 = 115 is the lift. Handlers get the duration in whole milliseconds, so 15.625
    // becomes 15.
    input.notify_keyboard(keyboard_event::did_show, 200, 0.015625F);
    EXPECT_EQ(take_notes(), "will_show@-115/15 did_show@0/15");
    EXPECT_TRUE(step_until("ui_y() == -115"));
    // A multi-line box stores the line break. The cursor goes down by 20, so the lift grows to 135
    // at once, and this is reported between the insertion and the change.
    EXPECT_EQ(type("\n"), "oninsert=\n will_show@-135/0 onchange");
    EXPECT_TRUE(step_until("ui_y() == -135"));

    // With the focus given up, no box hears of the hiding, but the UI still comes down.
    run("field:unfocus() take_notes()");
    input.notify_keyboard(keyboard_event::will_hide, 0, 0);
    EXPECT_TRUE(step_until("ui_y() == 0"));
    EXPECT_EQ(eval("take_notes(), stextbox.keyboard_is_show()"), ",false");
}

TEST_F(stextbox, a_handler_may_drop_it_while_the_ui_is_lifted)
{
    // The handler drops the box at `a`, with the line break still to come. The foot at 370 plus 40
    // to keep clear would ask for 210, but the lift stops at the keyboard's height, 200.
    run(R"(field:set_position(0, 350) field:focus() field:set_script_oninsert("close")
           function close() field:unfocus() field:hide() field = nil collectgarbage() end)");
    input.notify_keyboard(keyboard_event::will_show, 200, 0);
    EXPECT_TRUE(step_until("ui_y() == -200"));
    type("a\n");
    // Lua's `collectgarbage` returns 0, which counts as true, so each frame collects and then
    // tests. The UI must come down without any notice from the keyboard.
    EXPECT_TRUE(step_until("collectgarbage() and ui_y() == 0"));
}

TEST_F(stextbox, a_let_down_during_the_lift_stops_it)
{
    run("field:set_position(0, 350) field:focus()");
    input.notify_keyboard(keyboard_event::will_show, 200, 0.25F);
    // A negative position shows that the lift has begun. The wait of 300 ms below outlasts its 250
    // ms, so any step left over would have moved the UI off 0 again.
    EXPECT_TRUE(step_until("ui_y() < 0"));
    input.notify_keyboard(keyboard_event::will_hide, 0, 0);
    run("hidden = smanager.smanager_get_cur_time()");
    EXPECT_TRUE(step_until("smanager.smanager_get_cur_time() > hidden + 300"));
    EXPECT_EQ(eval("ui_y()"), "0") << "the keyboard hides at once";

    input.notify_keyboard(keyboard_event::will_show, 200, 0.25F);
    EXPECT_TRUE(step_until("ui_y() < 0"));
    run("field:unfocus() field:hide() field = nil collectgarbage() gone = smanager.smanager_get_cur_time()");
    EXPECT_TRUE(step_until("smanager.smanager_get_cur_time() > gone + 300"));
    EXPECT_EQ(eval("ui_y()"), "0") << "the box goes";

    // A function that the manager's effects call drops the box in the middle of their step, beside the lift.
    run(R"(field = watch(stextbox.create_stextbox()) field:set_position(0, 350) field:hide() field:focus()
           function drop() field:unfocus() field = nil collectgarbage() dropped = smanager.smanager_get_cur_time() end)");
    input.notify_keyboard(keyboard_event::will_show, 200, 0.25F);
    run("ui:execute(0, 'drop', 50)");
    // `dropped` is nil until the function has run, and the `and` keeps the addition from failing
    // on it.
    EXPECT_TRUE(step_until("dropped and smanager.smanager_get_cur_time() > dropped + 300"));
    EXPECT_EQ(eval("ui_y()"), "0") << "the box goes during a step";
}

TEST(stextbox_under_the_launcher, a_new_line_during_the_lift_takes_it_further)
{
    // The keyboard's top is 200 down the screen. With one line the cursor's foot stands 20 below the box's top, with
    // two 40: the UI must go up by 30, not by the 10 of the line that there was when the keyboard came.
    game game{480, 320};
    // 40 must stay clear below the cursor's foot, so one line needs 170 + 40 - 200 = 10 and two
    // need 190 + 40 - 200 = 30, which takes the box from 150 to 120. The clock starts only once
    // the line break is in the text, and the 400 ms let the lift finish.
    game.play(R"(
        local field = stextbox.create_stextbox()
        field:set_position(10, 150)
        field:set_width_height(200, 60)
        field:set_is_multiline(true)
        field:show()
        wait_frames(1)
        tap(20, 160)
        send("keyboard show 120", "wait 1", "enter")
        wait_until(function() return field:get_text() == "\n" end)
        local start = smanager.smanager_get_cur_time()
        wait_until(function() return smanager.smanager_get_cur_time() > start + 400 end)
        expect_equal(field:get_screen_pos().y, 120)
        send("keyboard hide")
        wait_until(function() return field:get_screen_pos().y == 150 end)
    )");
}

} // namespace
