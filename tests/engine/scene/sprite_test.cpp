/*
 * Places sprites in a scene, draws a frame and compares the screen with positions worked out by
 * hand. Covered are the choice of texels and flips of a single sprite, the chain of scales from
 * the window to the pixels, and the order in which a layer draws its sprites. Changes are made
 * between frames, so each must show in the very next one.
 */
#include "engine/director/view.h"
#include "engine/scene/layer.h"
#include "support/screen.h"

namespace
{

using namespace test;

TEST(sprite, shows_its_texels_one_to_one_below_and_right_of_its_position)
{
    screen display{21, 15};
    // The quadrants are 3 by 5 texels and the part starts at (1, 2), so 2 by 3 of red, 3 of
    // green's columns and 4 of blue's rows remain. Uneven pieces reveal a shift by one texel.
    engine::sprite sprite{texture_of(quadrants(6, 10)), {1, 2, 5, 7}};
    sprite.set_win_position(3, 4);
    display.scene().add_child(sprite);
    EXPECT_TRUE(same_picture(display.draw(),
                             picture{21, 15, black}
                                 .fill(3, 4, 2, 3, red)
                                 .fill(5, 4, 3, 3, green)
                                 .fill(3, 7, 2, 4, blue)
                                 .fill(5, 7, 3, 4, white),
                             0));

    sprite.set_flip_x(true);
    EXPECT_EQ(display.draw().at(3, 4), green);
    sprite.set_flip_y(true);
    const picture flipped = display.draw();
    EXPECT_EQ(flipped.at(3, 4), white);
    EXPECT_EQ(ink_bounds(flipped), (engine::rect{3, 4, 5, 7}));

    sprite.set_gray(true);
    // With both flips on, the bottom right pixel shows red, whose weight of 0.299 makes 76, or
    // 0x4c.
    EXPECT_TRUE(same_color(display.draw().at(7, 10), 0xff4c4c4c));
}

TEST(sprite, follows_the_design_resolution_the_scene_and_the_content_scale)
{
    using enum engine::resolution_policy;
    struct scaling
    {
        engine::size design;
        engine::resolution_policy policy;
        float scene_height;
        float scene_scale;
        float content_scale;
        engine::rect shown;
    };
    screen display{120, 80};
    engine::sprite sprite{texture_of({8, 4, white}), {0, 0, 8, 4}};
    sprite.set_win_position(10, 12);
    display.scene().add_child(sprite);

    // For no_border the scale is the larger of 120 / 40 and 80 / 40, so the picture is 120 high
    // and 20 rows are lost at the top: y = 12 * 3 - 20 = 16. A scene 50 high has its top 30 pixels
    // below the screen's, which moves y from 12 to 42. With a height of 0 the sprite falls below
    // the screen.
    for (const scaling& with :
         {scaling{{60, 20}, exact_fit, 20, 1, 1, {20, 48, 16, 16}},
          scaling{{40, 40}, show_all, 40, 1, 1, {40, 24, 16, 8}},
          scaling{{40, 40}, no_border, 40, 1, 1, {30, 16, 24, 12}},
          scaling{{120, 80}, exact_fit, 80, 2, 1, {20, 24, 16, 8}},
          scaling{{120, 80}, exact_fit, 80, 1, 2, {5, 6, 4, 2}},
          scaling{{120, 80}, exact_fit, 50, 1, 1, {10, 42, 8, 4}}, scaling{{120, 80}, exact_fit, 0, 1, 1, {}}})
    {
        engine::view::get_instance().set_design_resolution(with.design, with.policy);
        engine::view::get_instance().set_content_scale_factor(with.content_scale);
        display.scene().set_content_size({with.design.width, with.scene_height});
        display.scene().set_node_scale(with.scene_scale, with.scene_scale);
        EXPECT_EQ(ink_bounds(display.draw()), with.shown);
    }
}

TEST(layer, turns_clockwise_and_draws_by_z_order_then_rank)
{
    screen display{20, 20};
    engine::layer layer;
    display.scene().add_child(layer);
    layer.set_win_position(10, 10);
    layer.set_node_rotation(90);

    const engine::rect whole{0, 0, 6, 2};
    engine::sprite low{texture_of({6, 2, red}), whole};
    engine::sprite late{texture_of({6, 2, green}), whole};
    auto high = std::make_unique<engine::sprite>(texture_of({6, 2, blue}), whole);
    high->set_z_order(1);
    layer.add(*high, 0);
    layer.add(late, 2);
    // Added last but with a lower rank than the green one, so the order of adding can't pass for
    // the right order.
    layer.add(low, 1);

    // A quarter turn clockwise makes right point down and down point left, so the 6 by 2 sprite
    // covers x from 8 to 10 and y from 10 to 16.
    EXPECT_TRUE(same_picture(display.draw(), picture{20, 20, black}.fill(8, 10, 2, 6, blue)));
    high.reset();
    EXPECT_TRUE(same_color(display.draw().at(8, 10), green));
    // Taking away the parent must also take the sprite out of the layer's list, just as destroying
    // the blue one did.
    late.set_parent_node(nullptr);
    EXPECT_TRUE(same_color(display.draw().at(8, 10), red));
    EXPECT_EQ(layer.get_sprites().size(), 1U);
}

} // namespace
