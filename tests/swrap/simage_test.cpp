/*
 * Shows images from shipped files, plain files and library elements, and compares whole pictures
 * of a 40 x 30 stage with ones filled in by hand. Loads of shipped files are lazy unless switched
 * off, and the size reads 0 until the file has arrived, so the tests wait with `step_until` before
 * they look.
 */
#include "support/formats/ui_library.h"
#include "support/ui_stage.h"

namespace
{

using namespace test;

class simage : public testing::Test, protected ui_stage
{
protected:
    simage() : ui_stage(40, 30)
    {
        files.ship("four.png", headed(file_kind::image, png(quadrants(8, 8))));
        files.ship("green.png", headed(file_kind::image, png({2, 2, green})));
        run("image = simage.create_simage() image:set_position(10, 5) image:show()");
    }

    picture expected{40, 30, black};
};

TEST_F(simage, has_no_size_until_its_lazy_load_arrives)
{
    // The later path wins, and alpha and mirroring set before the load still apply to it.
    run("image:set_alpha(128) image:set_flip_x(true) image:set_path('green.png') image:set_path('four.png')");
    EXPECT_EQ(eval("image:get_res_width(), image:get_stexture_size().width"), "0,0");
    ASSERT_TRUE(step_until("image:get_res_width() > 0"));
    EXPECT_EQ(eval("image:get_res_height(), image:get_stexture_size().width, image:get_width()"), "8,8,0");

    run("image:set_width_height(30, 20)");
    // The picture keeps its 8 x 8 in the larger box and is mirrored within its own width; half
    // alpha over black halves the colours.
    expected.fill(10, 5, 4, 4, 0xff008000).fill(14, 5, 4, 4, 0xff800000);
    expected.fill(10, 9, 4, 4, 0xff808080).fill(14, 9, 4, 4, 0xff000080);
    EXPECT_TRUE(same_picture(draw(), expected));
}

TEST_F(simage, a_bad_path_changes_nothing_and_an_empty_one_clears)
{
    files.store("bare.png", png({4, 4, red}));
    files.ship("damaged.png", headed(file_kind::image, "no image"));
    // Without lazy loading a path takes effect before the next call, so the bad ones meet an image
    // that is already there.
    run("smanager.set_stexture_enable_lazy(false, 2) image:set_path('green.png')");
    run("image:set_path('missing.png') image:set_path('bare.png')");
    EXPECT_TRUE(same_picture(draw(), expected.fill(10, 5, 2, 2, green)));
    EXPECT_FALSE(files.has_stored("bare.png"));

    for (const std::string change :
         {"set_path('')", "set_path(nil)", "set_path('damaged.png')", "set_bitmap_path(nil)"})
    {
        // Once the image is cleared there is no picture to take a part of, so the rectangle set
        // last still reads 0.
        run("image:set_path('green.png') image:" + change + " image:set_stexture_srect(0, 0, 1, 1)");
        EXPECT_EQ(eval("image:get_stexture_srect().width"), "0") << change;
        EXPECT_EQ(ink_bounds(draw()), engine::rect{}) << change;
    }
}

TEST_F(simage, shows_a_plain_file_by_its_full_path_at_once)
{
    run("image:set_bitmap_path('" + files.write("photo.jpg", jpeg({8, 4, red})) + "')");
    run("image:set_scale(2, 3) image:set_enable_gray(true)");
    // Red weighs 0.299 in gray, and 0.299 x 255 is 76, or 0x4c.
    EXPECT_TRUE(same_picture(draw(), expected.fill(10, 5, 16, 12, 0xff4c4c4c)));
}

TEST_F(simage, may_be_collected_while_it_waits)
{
    // No variable holds these ten images, so they can go while their loads are pending; the load
    // after them must still arrive.
    run("for i = 1, 10 do simage.create_simage():set_path('four.png') end collectgarbage()");
    run("image:set_path('green.png')");
    EXPECT_TRUE(step_until("image:get_res_width() == 2"));
}

TEST_F(simage, a_library_image_keeps_its_rectangle_and_counts_from_it)
{
    files.ship(
        "icons.sui",
        ui::library{.textures = {{png(quadrants(8, 8))}}, .elements = {ui::image("right", 0, 4, 0, 4, 8)}}.bytes());
    run("icon = smanager.load_lib('icons:right') icon:show()");
    ASSERT_TRUE(step_until("icon:get_res_width() == 4"));
    EXPECT_TRUE(same_picture(draw(), picture{expected}.fill(0, 0, 4, 4, green).fill(0, 4, 4, 4, white)));

    // The element's rectangle starts at x 4, so x 1 here is 5 in the texture, in its white
    // quarter.
    run("icon:set_stexture_srect(1, 4, 3, 2) part = icon:get_stexture_srect()");
    EXPECT_EQ(eval("part.x, part.y, part.width, icon:get_stexture_size().height"), "1,4,3,8");
    EXPECT_TRUE(same_picture(draw(), expected.fill(0, 0, 3, 2, white)));
}

} // namespace
