/*
 * Sends raw fingers, typed text and keyboard events to the input singletons and checks what their
 * delegates hear. Both tests first letterbox the view, so positions and sizes have to lose the
 * bars and the scale on their way to a delegate. Delegates also die while registered, one before
 * any touch and one in the middle of a notification.
 */
#include "engine/director/view.h"
#include "engine/input/input_method.h"
#include "engine/input/touch_dispatcher.h"
#include "support/screen.h"

#include <sstream>

namespace
{

/// Two pixels a point, with bars of 20 pixels above and below.
void letterbox()
{
    engine::view::get_instance().set_frame_size({200, 240});
    engine::view::get_instance().set_design_resolution({100, 100}, engine::resolution_policy::show_all);
}

struct touch_log : engine::touch_delegate
{
    void on_touches(engine::touch_phase phase, std::span<const engine::touch> touches) override
    {
        // The letters stand in the order of the phases: began, moved, ended, cancelled.
        text << "BMEC"[static_cast<int>(phase)];
        for (const engine::touch& touch : touches)
            text << touch.id << touch.previous_location << touch.location << " ";
    }

    std::ostringstream text;
};

TEST(touch_dispatcher, tracks_each_finger_in_window_units)
{
    using enum engine::touch_phase;
    letterbox();
    engine::view::get_instance().set_content_scale_factor(3);
    touch_log log;
    engine::touch_dispatcher& dispatcher = engine::touch_dispatcher::get_instance();
    dispatcher.add_delegate(log, 9);
    dispatcher.add_delegate(log, 9);
    // This log dies at the end of the statement, so the dispatcher must have dropped it before the
    // first touch below.
    dispatcher.add_delegate(*std::make_unique<touch_log>(), 0);

    const auto send = [&](engine::touch_phase phase, std::vector<engine::finger> fingers)
    { dispatcher.dispatch(phase, fingers); };
    // Finger 0 is at 2 / 2 = 1 point across and (22 - 20) / 2 = 1 down, and the content scale of 3
    // makes that (3, 3).
    send(began, {{0, {2, 22}}, {1, {0, 20}}});
    send(moved, {{0, {4, 24}}, {7, {0, 0}}});
    send(ended, {{0, {6, 24}}});
    // Finger 0 has been lifted, so nobody is left to report and the log must not even get an M.
    send(moved, {{0, {8, 24}}});
    send(cancelled, {{1, {0, 20}}});
    EXPECT_EQ(log.text.str(), "B0(3, 3)(3, 3) 1(0, 0)(0, 0) M0(3, 3)(6, 6) E0(6, 6)(9, 6) C1(0, 0)(0, 0) ");
}

struct field : engine::input_delegate
{
    void insert_text(std::string_view typed) override { text += typed; }
    // Needs at least one character, as pop_back on an empty string is undefined.
    void delete_backward() override { text.pop_back(); }
    std::string_view get_content_text() override { return text; }

    void on_keyboard(const engine::keyboard_notification& notification) override
    {
        keyboard = notification.end;
        neighbour.reset();
    }

    std::string text;
    engine::rect keyboard;
    std::unique_ptr<field> neighbour;
};

TEST(input_method, types_into_the_attached_field_and_tells_all_about_the_keyboard)
{
    letterbox();
    engine::input_method& input = engine::input_method::get_instance();
    field first;
    first.neighbour = std::make_unique<field>();
    field last;

    first.attach_to_input_method();
    input.insert_text("ab");
    input.delete_backward();
    first.neighbour->attach_to_input_method();
    input.insert_text("c");
    EXPECT_FALSE(first.detach_from_input_method());
    EXPECT_EQ(first.text, "a");
    EXPECT_EQ(input.get_content_text(), "c");

    input.notify_keyboard(engine::keyboard_event::will_show, 100, 0.25F); // the first field destroys the second
    // The bottom bar hides 20 of the 100 pixels, and the other 80 are 40 points. This field was
    // never attached, yet it must hear of the keyboard even though another one vanished during the
    // same round.
    EXPECT_EQ(last.keyboard, (engine::rect{0, 0, 100, 40}));
    input.insert_text("lost");
    EXPECT_EQ(input.get_content_text(), "");
}

} // namespace
