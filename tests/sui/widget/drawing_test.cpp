/*
 * Checks where widgets land on the screen, in which order and colour they are drawn, and that
 * touches hit the same places. Tests change widgets by script or the view and scene directly, draw
 * a frame, and compare the box around the visible pixels, a single pixel or the whole picture. An
 * empty box means that nothing was painted.
 */
#include "engine/director/view.h"
#include "sui/widget/smanager.h"
#include "support/formats/ui_library.h"
#include "support/ui_stage.h"

namespace
{

using namespace test;

struct drawing : testing::Test, ui_stage
{
    engine::rect ink() { return ink_bounds(draw()); }
};

TEST_F(drawing, picture_and_touches_agree_in_every_geometry)
{
    struct geometry
    {
        engine::size design;
        float content_scale;
        float scene_scale;
        const char* script;
        engine::rect expected;
    };
    // In the first case x is 10 + 4 * 2 = 18 and the width 12 * 2 = 24. The square design is
    // doubled to 120 pixels, which leaves bars of 20 at both sides, so x is 20 + 36 = 56. A
    // content scale of 2 halves everything. The `ui:set_scale` case must stay last, since no later
    // row would undo it.
    const geometry cases[] = {
        {{160, 120}, 1, 1, "", {18, 24, 24, 8}}, {{80, 60}, 1, 1, "", {36, 48, 48, 16}},
        {{60, 60}, 1, 1, "", {56, 48, 48, 16}}, // with bars left and right
        {{160, 120}, 2, 1, "", {9, 12, 12, 4}},  {{160, 120}, 1, 2, "", {36, 48, 48, 16}},
        {{80, 60}, 2, 0.5F, "", {9, 12, 12, 4}}, {{160, 120}, 1, 1, "ui:set_scale(2, 0.5)", {36, 12, 48, 4}},
    };
    run(R"(panel = scomponent.create_scomponent()
           panel:set_position(10, 20) panel:set_scale(2, 1) panel:set_width_height(60, 60) panel:set_touch_event(true)
           child = box(4, 4, 12, 8) child:set_script_end(spy("child"))
           panel:add(0, child) panel:show())");
    for (const auto& [design, content_scale, scene_scale, script, expected] : cases)
    {
        engine::view::get_instance().set_design_resolution(design, engine::resolution_policy::show_all);
        engine::view::get_instance().set_content_scale_factor(content_scale);
        display.scene().set_content_size(design);
        display.scene().set_node_scale(scene_scale, scene_scale);
        run(script);
        EXPECT_EQ(ink(), expected);

        // The far edges belong to the touch area: in the first case a tap at (42, 32) hits, and
        // one at x = 43 misses.
        const float right = expected.x + expected.width;
        const float bottom = expected.y + expected.height;
        tap(expected.x, expected.y);
        tap(right, bottom);
        EXPECT_EQ(take_notes(), "child:end child:end") << expected;
        for (const engine::point outside :
             {engine::point{expected.x - 1, bottom}, {right + 1, bottom}, {right, expected.y - 1}, {right, bottom + 1}})
            tap(outside.x, outside.y);
        EXPECT_EQ(take_notes(), "") << expected;
    }
}

TEST_F(drawing, positions_are_reported_through_every_scale)
{
    display.scene().set_node_scale(2, 2);
    run(R"(ui:set_scale(3, 1)
           panel = scomponent.create_scomponent() panel:set_position(10, 20) panel:set_scale(2, 4)
           child = box(0, 0, 5, 6) child:set_position_ex(1.5, -2.5) child:set_scale(0.5, 2)
           panel:add(0, child) panel:show()
           function xy(point) return point.x .. "/" .. point.y end)");
    step();
    EXPECT_EQ(eval("child:get_x(), child:get_y(), xy(child:get_position_ex())"), "1,-2,1.5/-2.5");
    // The position is 10 + 1.5 * 2 = 13 and 20 - 2.5 * 4 = 10. The box adds the size, 5 * 0.5 * 2
    // = 5 by 6 * 2 * 4 = 48, and the combined scales 1 and 8.
    EXPECT_EQ(eval("xy(child:get_pos_by_manager()), sbase.get_box_by_manager(child)"), "13/10,13,10,5,48,1,8");
    EXPECT_EQ(eval("child:get_parent_sx(), child:get_parent_sy(), xy(child:get_screen_pos())"), "12,8,78/20");
    // This undoes all scales: (90 - 78) / (2 * 3 * 1) = 2 and (52 - 20) / (2 * 1 * 8) = 2.
    EXPECT_EQ(eval("xy(child:get_loc_pos_by_screen(90, 52))"), "2/2");
}

TEST_F(drawing, follows_the_lists_in_the_order_of_the_requests)
{
    run("r, g, b = box(0, 0, 9, 9, 0xffff0000), box(0, 0, 9, 9, 0xff00ff00), box(0, 0, 9, 9, 0xff0000ff)");
    // The boxes coincide, so the pixel shows which is on top. Showing a widget again moves it up,
    // `show_sui(b, 1)` puts blue between green and red, and `show_top` keeps green above a later
    // `show`.
    const std::pair<const char*, std::uint32_t> steps[] = {
        {"r:show() g:show()", green},
        {"r:show()", red},
        {"ui:show_sui(b, 1)", red},
        {"r:hide()", blue},
        {"g:show_top() r:show()", green},
        {"g:hide() g:show() r:show() r:hide()", green},
        {"ui:set_draw_only(b)", blue},
        {"ui:set_draw_only(nil) ui:hide()", green},
        {"ui:hide_sui(g) ui:hide_sui(b)", black},
    };
    for (const auto& [script, expected] : steps)
    {
        run(script);
        EXPECT_TRUE(same_color(draw().at(4, 4), expected)) << script;
    }
    // A count of 1 is the script's own reference, so the lists have let go of all three.
    EXPECT_EQ(eval("r:get_ref_count(), g:get_ref_count(), b:get_ref_count()"), "1,1,1");
}

TEST_F(drawing, children_are_sorted_by_z_on_request_and_inherit_alpha_gray_and_rotation)
{
    run(R"(panel = scomponent.create_scomponent() panel:set_position(50, 50) panel:show()
           r, g = box(0, 0, 20, 10, 0xffff0000), box(0, 0, 20, 10, 0xff00ff00)
           panel:add(0, r) panel:add(0, g) r:set_z(1))");
    EXPECT_TRUE(same_color(draw().at(55, 55), green));
    run("panel:set_zsort(true) r:set_z(2)");
    EXPECT_TRUE(same_color(draw().at(55, 55), red));
    // Both alphas multiply: 255 * (128 / 255)^2 is about 64, or 0x40.
    run("g:hide() panel:set_alpha(128) r:set_alpha(128)");
    EXPECT_TRUE(same_color(draw().at(55, 55), 0xff400000));
    // An alpha of 999 acts as 255. Gray weighs red by 0.299, and 0.299 * 255 is about 76, or 0x4c.
    run("panel:set_alpha(999) r:set_alpha(255) ui:set_enable_gray(true)");
    EXPECT_TRUE(same_color(draw().at(55, 55), 0xff4c4c4c));
    // The panel turns clockwise about its own position, so the 20 by 10 box now hangs down to the
    // left of (50, 50).
    run("panel:set_rotation(90)");
    EXPECT_EQ(ink(), (engine::rect{40, 50, 10, 20}));
}

TEST_F(drawing, circles_are_centred_and_outlined_on_a_switch)
{
    run("c = scircle.create_scircle() c:set_position(60, 50) c:set_fill_color(0xffff0000) c:show()");
    EXPECT_EQ(ink(), engine::rect{});
    // The radius is cut to 20, and the position is the centre: 60 - 20 = 40.
    run("c:set_radius(20.9)");
    EXPECT_EQ(ink(), (engine::rect{40, 30, 40, 40}));
    EXPECT_EQ(draw().at(42, 32), black);
    // The triangle has one corner at the right; the other two lie at 60 - 20 / 2 = 50.
    run("c:set_segment(3)");
    EXPECT_EQ(ink().x, 50);

    run("c:set_segment(36) c:set_fill_color(0) c:set_border_color(0xff00ff00)");
    EXPECT_NEAR(ink().width, 41, 1);
    EXPECT_EQ(draw().at(60, 50), black);
    // The second entry restores the border width, so that from there on the segment count alone
    // suppresses the outline.
    for (const char* nothing : {"c:set_border_width(0)", "c:set_border_width(1) c:set_segment(0)", "c:set_segment(-5)",
                                "c:set_segment(2^31)"})
    {
        run(nothing);
        EXPECT_EQ(ink(), engine::rect{}) << nothing;
    }
}

TEST_F(drawing, shapes_refuse_negative_colours)
{
    run("c, r, l = scircle.create_scircle(), srectangle.create_srectangle(), sline.create_sline()");
    const std::pair<const char*, const char*> setters[] = {
        {"c:set_fill_color", "c:get_fill_color()"}, {"c:set_border_color", "c:get_border_color()"},
        {"r:set_fill_color", "r:get_fill_color()"}, {"r:set_border_color", "r:get_border_color()"},
        {"l:set_color", "l:get_line_color()"},
    };
    for (const auto& [setter, getter] : setters)
    {
        run(std::string{setter} + "(0x80ff0000)");
        EXPECT_EQ(eval(std::string{setter} + "(-1)"), "error: number must not be negative") << setter;
        // 2164195328 is 0x80ff0000, which needs all 32 bits unsigned. The refused -1 must leave it
        // in place.
        EXPECT_EQ(eval(getter), "2164195328") << setter;
    }
}

TEST_F(drawing, lines_need_two_whole_points_and_some_alpha)
{
    run("l = sline.create_sline() l:set_position(10, 10) l:set_color(0x80ff0000) l:set_line_width(4) l:show()");
    // The line is centred on its points: 10 + 20 - 4 / 2 = 28. An odd number of values or a single
    // point draws nothing. Scaling moves the points but not the width, so y becomes 10 + 40 - 2 =
    // 48.
    const std::pair<const char*, engine::rect> steps[] = {
        {"sline.set_points(l, {0, 20, '50', 20})", {10, 28, 50, 4}},
        {"sline.set_points(l, {0, 20, 50, 20, 50})", {}},
        {"sline.set_points(l, {0, 20})", {}},
        {"sline.set_points(l, {0, 20, 50, 20}) l:set_color(0x00ff0000)", {}},
        {"l:set_color(0x80ff0000) l:set_scale(2, 2)", {10, 48, 100, 4}},
    };
    for (const auto& [script, expected] : steps)
    {
        run(script);
        EXPECT_EQ(ink(), expected) << script;
    }
    EXPECT_TRUE(same_color(draw().at(30, 50), red)) << "its own alpha doesn't dim it";
}

TEST_F(drawing, shapes_come_from_painters)
{
    files.ship("x.sui", ui::library{.elements = {ui::element{ui::kind::component, "e"}.frame({
                                        ui::rectangle(10, 10, red).at(5, 5).scaled(3, 3).alpha(128),
                                        ui::rectangle(50, 50, 0x00ffffff),
                                        ui::line(0, 0, 0, 30, green, 2).at(40, 10),
                                    })}}
                            .bytes());
    run("smanager.load_lib('x:e'):show()");
    // The rectangle keeps its 10 by 10 size despite the scale of 3, and its alpha of 128 counts
    // twice, which gives 0x40.
    EXPECT_TRUE(
        same_picture(draw(), picture{160, 120, black}.fill(5, 5, 10, 10, 0xff400000).fill(39, 10, 2, 30, green)));
}

TEST_F(drawing, the_view_filters_read_the_current_view)
{
    run("w = box(200, 0, 10, 10) w:show() ui:set_script_touch_only(w)");
    // The touch-only slot serves here just to reach the script's widget from C++.
    const auto& widget = dynamic_cast<sui::sbase&>(*sui::smanager::get_instance().get_script_touch_only());
    const auto inside = [&]
    {
        step();
        return std::pair{widget.is_in_scene_view(), widget.is_in_screen_view()};
    };
    EXPECT_EQ(inside(), std::pair(false, false));
    display.scene().set_content_size({200, 120});
    EXPECT_EQ(inside(), std::pair(true, false));
    engine::view::get_instance().set_design_resolution({200, 150}, engine::resolution_policy::exact_fit);
    EXPECT_EQ(inside(), std::pair(true, true));
    run("w:set_position(390, 0)");
    EXPECT_EQ(inside(), std::pair(false, false));
    // Halving 390 gives 195, which is inside both widths of 200.
    engine::view::get_instance().set_content_scale_factor(2);
    EXPECT_EQ(inside(), std::pair(true, true));
}

} // namespace
