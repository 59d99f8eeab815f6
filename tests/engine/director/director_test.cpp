/*
 * Drives two singletons, the director and the view, through their public calls and compares what
 * comes out. A diary is application, keypad listener and scene node in one, so a single string
 * shows the order in which the director reaches all three. Both singletons carry state from one
 * call to the next, so the order of calls within a test matters.
 */
#include "engine/director/director.h"
#include "engine/director/view.h"
#include "support/screen.h"

#include <cmath>

namespace
{

struct diary : engine::application_delegate, engine::keypad_delegate, engine::node
{
    void did_finish_launching() override { text += "launch "; }
    void did_enter_background() override { text += "background "; }
    void will_enter_foreground() override { text += "foreground "; }
    void will_terminate() override { text += "end "; }
    void set_keyboard_open(bool) override { text += "keyboard "; }
    void on_back_key() override { text += "back "; }
    void on_menu_key() override { text += "menu "; }
    void render() override { text += "draw "; }

    std::string text;
};

TEST(director, runs_frames_in_the_foreground_until_a_deferred_end)
{
    test::screen display;
    diary app;
    display.scene().add_child(app);
    engine::director& director = engine::director::get_instance();
    director.launch(app);
    director.set_keypad_delegate(&app);

    std::vector<float> frame_times;
    // The third update asks for the end in the middle of a frame, and that frame must still draw.
    // The next frame, the menu key and terminate then add a single "end " between them.
    director.schedule_update(
        [&](float seconds)
        {
            app.text += "update ";
            frame_times.push_back(seconds);
            if (frame_times.size() == 3)
                director.end();
        });

    director.draw_frame();
    director.press_back_key();
    director.draw_frame();
    // Nothing was in the background yet, so this call must leave no word, and neither may the
    // second enter_background or the frame after it.
    director.enter_foreground();
    director.enter_background();
    director.enter_background();
    director.draw_frame();
    director.enter_foreground();
    director.draw_frame();
    director.draw_frame();
    director.press_menu_key();
    director.terminate();

    EXPECT_EQ(app.text, "launch update draw back update draw background foreground update draw end ");
    EXPECT_TRUE(director.has_ended());
    EXPECT_GT(frame_times.at(1), 0);
    EXPECT_EQ(frame_times.at(2), 0) << "time in the background doesn't count";
}

TEST(view, keeps_its_design_size_across_bad_sizes_and_a_new_surface)
{
    engine::view& view = engine::view::get_instance();
    view.set_frame_size({200, 100});
    EXPECT_EQ(view.get_design_size(), (engine::size{200, 100}));

    view.set_design_resolution({50, 50}, engine::resolution_policy::no_border);
    for (const float bad : {0.0F, -1.0F, NAN, INFINITY})
    {
        view.set_design_resolution({bad, 10}, engine::resolution_policy::exact_fit);
        view.set_content_scale_factor(bad);
    }
    // no_border takes the larger of 200 / 50 and 100 / 50, so 50 points become 200 pixels and the
    // viewport starts at (100 - 200) / 2 = -50.
    EXPECT_EQ(view.get_viewport(), (engine::rect{0, -50, 200, 200}));
    EXPECT_EQ(view.get_content_scale_factor(), 1);

    view.set_frame_size({100, 100});
    EXPECT_EQ(view.get_scale_y(), 2);
}

} // namespace
