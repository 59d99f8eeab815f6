// What the shell does for the picture: the loading screen, the rebuild after a lost context, and their settings.
#include "app/application.h"
#include "sui/font/font_resources_manager.h"
#include "support/client.h"
#include "support/game.h"

namespace
{

using namespace test;

// Leaves the caller's picture alone by painting on a copy, and blackens the rows above `top` and
// from `bottom` on before it takes the bounds of what remains. The second rectangle is as tall as
// the whole picture, so it overshoots the lower edge and counts on `fill` to clip.
engine::rect ink_in_rows(picture shown, int top, int bottom)
{
    return ink_bounds(shown.fill(0, 0, shown.width, top, black).fill(0, bottom, shown.width, shown.height, black));
}

TEST(loading_screen, turns_counts_and_goes_when_the_game_starts)
{
    client client{480, 240};
    const auto message = [](const picture& shown) { return ink_in_rows(shown, 155, 240); };
    // Of the 480 columns only 217 to 262 stay, and of those rows 110 to 129, so the width measured
    // is that of the number alone.
    const auto percent = [](picture shown) // without the spinner round it
    { return ink_in_rows(shown.fill(0, 0, 217, 240, black).fill(263, 0, 217, 240, black), 110, 130); };

    app::application::onzip_set_process(0.079F);
    const picture first = client.draw();
    EXPECT_NEAR(ink_in_rows(first, 0, 155).y, 120 - 32, 1);
    EXPECT_NEAR(message(first).x + message(first).width / 2, 240, 3);
    EXPECT_GT(message(first).width, 220);
    // Nothing but a frame has passed, so a difference here means that the spinner has turned.
    EXPECT_NE(client.draw(), first);
    // The context is lost in the middle of a turn, so the comparison below also shows that the
    // loading screen rebuilds its own textures. Counting a frame for each draw, the last picture
    // is 1 + 46 + 1 = 48 frames after `first`.
    client.lose_context();
    client.step(46);
    EXPECT_TRUE(same_picture(client.draw(), first)) << "a full turn later";

    app::application::onzip_set_process(0.5F);
    // One digit against two: 0.079 stays below ten percent whether it is rounded or cut.
    EXPECT_GT(percent(client.draw()).width, percent(first).width);

    app::application::onzip_set_process(1);
    // The order of these two draws matters: the first after the progress reaches 1 still shows a
    // message, a much narrower one, and the next shows nothing at all.
    EXPECT_NEAR(message(client.draw()).width, 80, 4);
    EXPECT_EQ(ink_bounds(client.draw()), engine::rect{});
}

// The same scene is shot three times: untouched, after the shell has rebuilt it on its own, and
// after a script's `on_restart` has asked for the reload. The script waits for the second image's
// width because a shot taken before the images are loaded would be compared with itself in vain.
TEST(lost_context, the_picture_comes_back_the_same)
{
    game game;
    game.pack({{"four.png", headed(file_kind::image, png(quadrants(16, 16)))}});
    game.store("glass.pkm", headed(16, pkm_with_alpha({8, 8, 0x80ff0000})));
    game.play(R"(
        local images = {}
        for index, path in ipairs{"four.png", "glass.pkm"} do
            images[index] = simage.create_simage()
            images[index]:set_path(path)
            images[index]:set_position(index * 20, 40)
            images[index]:show()
        end
        local label = slabel.create_slabel()
        label:set_text("Fenra 世界")
        label:show()
        wait_until(function() return images[2]:get_res_width() > 0 end)
        screenshot("before")

        send("lose-context")
        wait_frames(40) -- more than there are textures and atlases, of which a frame rebuilds at least one
        screenshot("by_the_shell")

        local completions = record("on_complete")
        function on_restart() smanager.smooth_reload_all_textures(0, nil, "on_complete") end
        sapp.set_app_script_function_ex("on_restart", nil, nil)
        send("background", "lose-context", "foreground")
        wait_until(function() return #completions == 1 end)
        screenshot("by_the_script")
    )");
    const picture before = game.screenshot("before");
    EXPECT_EQ(before.at(20, 40), red);
    // Red at alpha 0x80 over black keeps about half of its 0xff.
    EXPECT_TRUE(same_color(before.at(40, 40), 0xff860101));
    EXPECT_TRUE(same_picture(game.screenshot("by_the_shell"), before, 0));
    EXPECT_TRUE(same_picture(game.screenshot("by_the_script"), before, 0));
}

// In the first call `stexture_lazy_load = false` has no `stexture_lazy_work_time` beside it and
// changes nothing, so lazy loading stays at true and 2; given both, it becomes false and 5. A
// number may come as text, as "3" does, and a nil font name leaves "Serif" in place.
TEST(base_config, reaches_the_texture_and_font_managers)
{
    client client;
    client.run(R"(
        sapp.set_base_config{stexture_lazy_load = false, texure_factory_work_time = "3"}
        expect_equal({smanager.get_tex_factory_time(), smanager.get_stexture_enable_lazy()}, {3, true, 2})
        sapp.set_base_config{stexture_lazy_load = false, stexture_lazy_work_time = 5,
                             sfont_texture_lazy_destroy_time = 70, sfont_default_font_name = "Serif"}
        expect_equal({smanager.get_stexture_enable_lazy()}, {false, 5})
        smanager.set_default_font_name(nil)
    )");
    EXPECT_EQ(sui::font_resources_manager::get_instance().get_keep_time(), 70U);
    EXPECT_EQ(sui::font_resources_manager::get_instance().get_default_font_name(), "Serif");
}

} // namespace
