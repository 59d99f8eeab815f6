/*
 * Draws small scenes on a 40 by 30 screen and compares the pixels, and often the number of draw
 * calls, with what arithmetic predicts. Each test hands the fixture a function, the fixture runs
 * it as a node of the scene during one frame, and the finished picture comes back. The drawing
 * goes through the renderer singleton, directly or by way of sprites, so batching, clipping,
 * blending and textures are checked together. Statistics are read after a frame and describe the
 * one just drawn.
 */
#include "engine/director/director.h"
#include "engine/director/view.h"
#include "engine/image/codecs.h"
#include "engine/render/gpu.h"
#include "engine/render/scissor_scope.h"
#include "engine/render/screenshot.h"
#include "engine/render/transform_scope.h"
#include "engine/scene/sprite.h"
#include "support/screen.h"
#include "support/temp_folder.h"

#include <cmath>

namespace
{

using namespace test;
using engine::color;
using engine::point;

/// A screen that shows whatever a function draws, from the top left corner and into negative y as widgets do.
class renderer : public testing::Test, public engine::node
{
protected:
    // Members are destroyed before base classes, so the display and its scene are gone by the time
    // the node part of this object is.
    renderer() { display.scene().add_child(*this); }

    picture show(std::function<void()> drawing)
    {
        // The function stays until the next call and mostly captures locals by reference, so those
        // must live through any frame drawn in between. A frame drawn before the first call would
        // find it empty and throw.
        drawing_ = std::move(drawing);
        return display.draw();
    }

    void fill(const engine::rect& box, std::uint32_t argb)
    {
        // Boxes are given with y growing downwards like those of a picture, and the minus signs
        // turn them into the node's upward y.
        const std::array<point, 4> corners{{{box.x, -box.y},
                                            {box.x, -box.y - box.height},
                                            {box.x + box.width, -box.y - box.height},
                                            {box.x + box.width, -box.y}}};
        painter.fill_polygon(corners, color::from_argb(argb), engine::blend_straight, false);
    }

    screen display{40, 30};
    engine::renderer& painter = engine::renderer::get_instance();
    const engine::rect everything{0, 0, 40, 30};
    picture expected{40, 30, black};

private:
    void render() override
    {
        // Applies this node's transform for as long as the drawing runs, and ends with the scope.
        const engine::transform_scope inside{*this};
        drawing_();
    }

    std::function<void()> drawing_;
};

TEST_F(renderer, joins_drawing_of_one_state_and_keeps_the_order)
{
    engine::sprite first{texture_of({2, 2, red}), {0, 0, 2, 2}};
    engine::sprite second{texture_of({2, 2, blue}), {0, 0, 2, 2}};
    const auto stamp = [](engine::sprite& sprite, float x, int times)
    {
        sprite.set_win_position(x, 0);
        for (int i = 0; i < times; ++i)
            sprite.render();
    };

    const picture shown = show(
        [&]
        {
            stamp(first, 0, 100);
            stamp(second, 1, 100);
            // A y of 9.5 is the middle of pixel row 9, so the thin line fills exactly that row.
            painter.draw_line_strip(std::array<point, 2>{{{0, -9.5}, {5, -9.5}}}, {0, 255, 0, 255}, {}, false);
            stamp(first, 2, 20000); // a long run is still one call
            stamp(first, 10, 1);
        });
    // The calls are the first sprite, the second, the line, and the first again. The last two
    // stamps share a texture and state, so they join.
    EXPECT_EQ(painter.get_statistics().draw_calls, 4U);
    // The red at 2 lies over the blue at 1, which leaves blue in column 1 only. Sorting by texture
    // to save a call would show here.
    expected.fill(0, 0, 4, 2, red).fill(1, 0, 1, 2, blue).fill(10, 0, 2, 2, red).fill(0, 9, 5, 1, green);
    EXPECT_TRUE(same_picture(shown, expected, 0));
}

TEST_F(renderer, fills_polygons_once_over_and_strokes_lines)
{
    const picture shown = show(
        [&]
        {
            // The point at (5, 0) lies on a straight edge. Triangles that overlapped there would
            // blend twice and come out brighter than 0x80.
            const std::array<point, 5> corners{{{0, 0}, {5, 0}, {10, 0}, {10, -10}, {0, -10}}};
            painter.fill_polygon(corners, {255, 0, 0, 128}, engine::blend_straight, false);
            painter.set_line_width(4);
            // A width below zero must be ignored: the line still covers 4 pixels, rows 18 to 21
            // around y = 20.
            painter.set_line_width(-1);
            painter.draw_line_strip(std::array<point, 3>{{{0, -20}, {10, -20}, {30, -20}}}, {0, 255, 0, 255}, {}, true);
        });
    // The last argument asks for gray, and green weighs 0.587, so 255 becomes 150, or 0x96.
    EXPECT_TRUE(same_picture(shown, expected.fill(0, 0, 10, 10, 0xff800000).fill(0, 18, 30, 4, 0xff969696)));
}

TEST_F(renderer, blends_alpha_and_opacity_alike_in_every_format)
{
    const picture source{4, 4, 0x88ff0000};
    for (const auto& [decode, file] : {std::pair{&engine::decode_png, png(source)},
                                       {engine::decode_tga, tga(source)},
                                       {engine::decode_pvr, pvr(source)},
                                       {engine::decode_dds, dds(source, 3)},
                                       {engine::decode_dds, dds(source, 5)},
                                       {engine::decode_pkm, pkm_with_alpha(source)}})
    {
        const auto texture = engine::texture::create();
        ASSERT_TRUE(texture->load(decode(clib::as_bytes(file)).value()));
        engine::sprite sprite{texture, {0, 0, 4, 4}};
        // 0x88 / 255 is 0.533 and 120 / 255 is 0.47, together 0.25. That gives 64 of red and
        // leaves 191 of blue, 0x40 and 0xbf.
        sprite.set_opacity(120); // a quarter in all
        const picture shown = show(
            [&]
            {
                fill(everything, blue);
                sprite.render();
            });
        EXPECT_TRUE(same_color(shown.at(1, 1), 0xff4000bf, 3)) << file.substr(0, 4);
    }
}

TEST_F(renderer, an_opaque_texture_still_fades_and_takes_other_blend_factors)
{
    const auto texture = engine::texture::create();
    // Written with 24 bits a pixel, the file has no alpha, so only the sprite's opacity or blend
    // factors can let the blue through.
    ASSERT_TRUE(texture->load(engine::decode_tga(clib::as_bytes(tga({2, 2, red}, 24))).value()));
    engine::sprite sprite{texture, {0, 0, 2, 2}};
    const auto over_blue = [&]
    {
        const auto drawing = [&]
        {
            fill(everything, blue);
            sprite.render();
        };
        return show(drawing).at(0, 0);
    };
    EXPECT_EQ(over_blue(), red);
    sprite.set_opacity(128);
    // Red keeps 128 of 255 and blue the remaining 127, or 0x80 and 0x7f.
    EXPECT_TRUE(same_color(over_blue(), 0xff80007f));
    sprite.set_opacity(255);
    sprite.set_blend_func({engine::blend_func::one, engine::blend_func::one});
    // With both factors at one, the colors add up: red and blue make ff00ff.
    EXPECT_EQ(over_blue(), 0xffff00ff);
}

TEST_F(renderer, a_texture_refuses_what_the_gpu_cannot_take)
{
    const engine::gpu_capabilities gpu = engine::get_gpu_capabilities();
    const auto texture = texture_of({3, 5, red});
    EXPECT_FALSE(texture->load(engine::image{engine::pixel_format::a8, gpu.max_texture_side + 1, 1}));
    // A refused load must leave the earlier 3 by 5 texture in place.
    EXPECT_EQ(texture->get_height(), 5);
    // Whether this load works depends on the machine, so the result is compared with what the GPU
    // reports. The texture stays loaded either way, with the new image or the old one.
    EXPECT_EQ(texture->load(engine::decode_ktx(clib::as_bytes(ktx(4, 4))).value()), gpu.atitc);
    EXPECT_TRUE(texture->is_loaded());
    EXPECT_EQ(engine::get_compression_family({.s3tc = true, .etc1 = true}), 4);
}

TEST_F(renderer, scissor_boxes_nest_and_are_restored)
{
    const picture shown = show(
        [&]
        {
            const engine::scissor_scope outer{{5, 5, 20, 10}};
            // Only the part inside the outer box counts: x from 20 to 25 and y from 5 to 10. The
            // scope ends with the if statement, which brings the outer box back.
            if (const engine::scissor_scope inner{{20, -10, 100, 20}})
                fill(everything, red);
            // One box lies outside the outer one and the other has no valid position. Both must
            // swallow the fill even though the scope's false result is not heeded here, and they
            // must add no draw call.
            for (const engine::rect apart : {engine::rect{30, 5, 5, 5}, engine::rect{NAN, 5, 5, 5}})
            {
                const engine::scissor_scope clip{apart};
                EXPECT_FALSE(clip);
                fill(everything, white);
            }
            if (const engine::scissor_scope negative{{10, 10, -5, 5}})
                fill(everything, white);
            // The outer box is in force again and cuts this down to x from 5 to 25 and y from 12
            // to 15.
            fill({0, 12, 40, 30}, green);
        });
    EXPECT_TRUE(same_picture(shown, expected.fill(20, 5, 5, 5, red).fill(5, 12, 20, 3, green)));
    EXPECT_EQ(painter.get_statistics().draw_calls, 2U);
    EXPECT_FALSE(engine::scissor_scope::current());
}

TEST_F(renderer, a_clipped_sprite_shows_the_same_texels_however_it_is_turned)
{
    engine::sprite sprite{texture_of(quadrants(12, 8)), {0, 0, 12, 8}};
    sprite.set_win_position(20, 7);
    for (const auto& [degrees, scale] : {std::pair{0.0F, 1.0F}, {0.0F, -1.5F}, {30.0F, 1.0F}})
    {
        sprite.set_node_rotation(degrees);
        sprite.set_node_scale(scale, scale);
        picture whole = show([&] { sprite.render(); });
        const picture clipped = show(
            [&]
            {
                const engine::scissor_scope clip{{9, 10, 19, 13}};
                sprite.render();
            });
        // Blanks everything around the clip box in the unclipped picture, so what remains is what
        // clipping should have left. The box spans x from 9 to 28 and y from 10 to 23.
        whole.fill(0, 0, 9, 30, black).fill(28, 0, 40, 30, black).fill(0, 0, 40, 10, black).fill(0, 23, 40, 30, black);
        // Two black pictures would match as well, so this makes sure that something was drawn.
        EXPECT_GT(ink_bounds(clipped).width, 0);
        EXPECT_TRUE(same_picture(clipped, whole)) << degrees << " " << scale;
    }
}

TEST_F(renderer, canvases_share_a_call_start_clear_and_keep_their_pixels_apart)
{
    engine::image ink{engine::pixel_format::a8, 2, 2};
    std::ranges::fill(ink.storage, 255);
    std::vector<clib::ref<engine::texture>> canvases(300); // more than a page holds
    for (auto& canvas : canvases)
    {
        canvas = engine::texture::create_canvas(64, engine::texture_filter::nearest);
        canvas->write(0, 0, ink);
    }
    for (const std::size_t index : {1, 20, 299})
    {
        // Gives up the old canvas first, so that the new one can take over its place, ink and all.
        // If a reused place were not cleared, the old mark at (0, 0) would show up in the picture.
        canvases[index].reset();
        canvases[index] = engine::texture::create_canvas(64, engine::texture_filter::nearest);
        canvases[index]->write(62, 62, ink);
    }

    const picture shown = show(
        [&]
        {
            const engine::quad start{{0, -4, 4, 4}, {0, 0, 4, 4}, color::from_argb(red)};
            const engine::quad end{{10, -4, 4, 4}, {60, 60, 4, 4}, color::from_argb(green)};
            // Only canvas 20 shows anything. Its ink is 2 pixels into the quad that starts at 10,
            // hence x = 12 and y = 2. Canvases 1 and 299 are looked at where the old ones had ink,
            // and canvas 2 at the corner where only the remade ones have it.
            for (const auto& [index, part] : {std::pair{1, start}, {2, end}, {20, end}, {299, start}})
                painter.draw_quads(*canvases[index], {&part, 1}, engine::blend_straight, false);
        });
    EXPECT_TRUE(same_picture(shown, expected.fill(12, 2, 2, 2, green), 0));
    // The first three canvases go out in one call, and the last lies on another page.
    EXPECT_EQ(painter.get_statistics().draw_calls, 2U);
}

TEST_F(renderer, a_scissor_box_follows_the_view)
{
    // The smaller of 40 / 10 and 30 / 15 gives 2 pixels a point and a viewport 20 wide, starting
    // at x = 10. The content scale of 2 then makes a window unit one pixel, so the box at 2
    // appears at 12.
    engine::view::get_instance().set_design_resolution({10, 15}, engine::resolution_policy::show_all);
    engine::view::get_instance().set_content_scale_factor(2);
    display.scene().set_content_size({10, 15});
    const picture shown = show(
        [&]
        {
            const engine::scissor_scope clip{{2, 4, 6, 8}};
            fill(everything, red);
        });
    EXPECT_EQ(ink_bounds(shown), (engine::rect{12, 4, 6, 8}));
}

TEST_F(renderer, names_of_a_lost_context_are_never_deleted_in_the_next)
{
    auto old = texture_of({4, 4, red});
    engine::sprite dead{old, {0, 0, 4, 4}};
    show([&] { dead.render(); });

    display.lose_context();
    EXPECT_FALSE(old->is_loaded());
    engine::sprite alive{texture_of({2, 2, green}), {0, 0, 2, 2}}; // it gets the old texture's number
    // Unloading must not delete by number any more, since that number now belongs to the green
    // texture, which would vanish from the next frame.
    old->unload();
    const picture shown = show(
        [&]
        {
            dead.render();
            alive.render();
        });
    EXPECT_TRUE(same_picture(shown, expected.fill(0, 0, 2, 2, green)));
}

TEST_F(renderer, a_screenshot_is_the_last_frame_whatever_has_changed_since)
{
    const temp_folder folder;
    // No frame has been drawn yet, and the result is still a black picture of full size.
    ASSERT_TRUE(engine::save_screenshot(folder.path("first"), engine::screenshot_format::png));
    EXPECT_TRUE(same_picture(read_png(folder.read("first")), expected, 0));

    engine::view::get_instance().set_design_resolution({26, 30}, engine::resolution_policy::show_all);
    std::optional<engine::sprite> sprite{std::in_place, texture_of(quadrants(26, 30)), engine::rect{0, 0, 26, 30}};
    show([&] { sprite->render(); });

    // Destroys the sprite and changes the view, so a screenshot that drew the scene again or
    // measured the current viewport would come out wrong.
    sprite.reset();
    engine::view::get_instance().set_design_resolution({1, 1}, engine::resolution_policy::exact_fit);
    // The names and formats are crossed on purpose: the argument decides the format, not the
    // extension.
    ASSERT_TRUE(engine::save_screenshot(folder.path("a.jpg"), engine::screenshot_format::png));
    ASSERT_TRUE(engine::save_screenshot(folder.path("b.png"), engine::screenshot_format::jpeg));
    // A regular file cannot serve as a folder, so opening this path fails and the call must say
    // so.
    EXPECT_FALSE(engine::save_screenshot(folder.path("a.jpg/c"), engine::screenshot_format::png));

    EXPECT_TRUE(same_picture(read_png(folder.read("a.jpg")), quadrants(26, 30), 0));
    const std::optional<engine::image> photo = engine::decode_jpeg(clib::as_bytes(folder.read("b.png")));
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->width, 26);
    // JPEG is lossy, so the red corner is only checked to be nearly pure.
    EXPECT_GT(photo->pixels[0], 240);
    EXPECT_LT(photo->pixels[2], 15);
}

} // namespace
