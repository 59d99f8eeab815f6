/*
 * Checks the smooth reload of all textures, in two tests after a lost graphics context. The
 * fixture ships one image and defines the Lua callbacks and helpers; the tests start a reload,
 * step frames and compare pixels or the notes left by the callbacks. Taking the notes empties
 * them, so a check sees just what came since the last one.
 */
#include "support/ui_stage.h"

namespace
{

using namespace test;

class texture_reload : public testing::Test, protected ui_stage
{
protected:
    texture_reload()
    {
        files.ship("four.png", headed(file_kind::image, png(quadrants(8, 8))));
        run(R"(
            function progress(fraction) note(("%.2f"):format(fraction)) end
            function complete(fraction) note("done:" .. fraction) end
            smanager.set_stexture_enable_lazy(false, 2)
            function show_image(x)
                local image = simage.create_simage()
                image:set_path("four.png")
                image:set_position(x, 100)
                image:show()
                return image
            end)");
    }

    /// Two textures and two atlases.
    picture show_screen()
    {
        run(R"(
            first, second = show_image(0), show_image(20)
            label = slabel.create_slabel()
            label:set_text("一二三四五六Ag")
            label:show())");
        return draw();
    }
};

TEST_F(texture_reload, all_at_once_draws_glyphs_in_the_font_they_had)
{
    const picture before = show_screen();
    display.lose_context();
    EXPECT_EQ(ink_bounds(draw()), engine::rect{});

    // The default font changes before the reload, so equal pixels show that the label's glyphs are
    // redrawn in their earlier font. With -1 the whole reload ends inside this call, before a
    // frame is drawn.
    run("smanager.set_default_font_name('DejaVu Serif') smanager.smooth_reload_all_textures(-1, 'progress', "
        "'complete')");
    EXPECT_EQ(take_notes(), "1.00 done:1");
    EXPECT_TRUE(same_picture(draw(), before, 0));
    EXPECT_EQ(take_notes(), "");
}

TEST_F(texture_reload, spread_over_frames_it_reports_each_and_completes_once)
{
    const picture before = show_screen();
    display.lose_context();
    run("smanager.smooth_reload_all_textures(0, 'progress', 'complete')");
    // With 0 this frame restores one texture, the first image's. Four textures make steps of 0.25,
    // and the frames left over after 1.00 must add no note.
    EXPECT_EQ(ink_bounds(draw()), (engine::rect{0, 100, 8, 8}));
    for (int frame = 0; frame < 5; ++frame)
        step();
    EXPECT_EQ(take_notes(), "0.25 0.50 0.75 1.00 done:1");
    EXPECT_TRUE(same_picture(draw(), before, 0));
}

TEST_F(texture_reload, skips_what_is_gone_and_a_text_gets_its_atlas_at_once)
{
    show_screen();
    run("smanager.smooth_reload_all_textures(0, nil, 'complete') second:set_path('') label:set_text('一')");
    std::filesystem::remove(files.path("four.png"));
    const engine::rect ink = ink_bounds(draw());
    EXPECT_GT(ink.width, 0);
    EXPECT_LT(ink.y + ink.height, 100);
    for (int frame = 0; frame < 3; ++frame)
        step();
    EXPECT_EQ(take_notes(), "done:1");
}

TEST_F(texture_reload, completes_with_nothing_to_do_and_may_be_restarted_by_its_callback)
{
    // The first reload's progress callback starts a second one. The first still completes with
    // done:1, and then the second reports 1.00, having no completion callback.
    run(R"(
        function restart() smanager.smooth_reload_all_textures(5, "progress", nil) end
        smanager.smooth_reload_all_textures(5, "restart", "complete"))");
    for (int frame = 0; frame < 3; ++frame)
        step();
    EXPECT_EQ(take_notes(), "done:1 1.00");
}

} // namespace
