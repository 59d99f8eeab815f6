/*
 * Works out where a widget stands and how large it is, and whether a box can be seen. Positions
 * come about in two ways: the getters walk up the parent links when asked, while place stores the
 * box of a draw pass in box_. The is_in_ tests read that stored box, so they answer for the last
 * placing and not for a move made since. Both ways end with child_pass, which steps from the
 * parent's space into the widget's own.
 */
#include "clib/math/saturate.h"
#include "engine/director/director.h"
#include "engine/director/view.h"
#include "sui/widget/sbase.h"
#include "sui/widget/smanager.h"

namespace sui
{
namespace
{

bool meets_scene(const srect& box)
{
    // The scene's size is multiplied up to the units of the box: with a factor of 2, a scene 100
    // wide reaches to 200.
    const float units = engine::view::get_instance().get_content_scale_factor();
    const ssize scene = engine::director::get_instance().get_scene_size();
    return box.is_intersect({0, 0, scene.width * units, scene.height * units});
}

bool meets_screen(const srect& box)
{
    const engine::view& view = engine::view::get_instance();
    // With a view scale of 3 and a content factor of 2, one unit is 1.5 pixels. A box at x 100
    // then starts at pixel 150 plus the viewport's x.
    const float pixels_x = view.get_scale_x() / view.get_content_scale_factor();
    const float pixels_y = view.get_scale_y() / view.get_content_scale_factor();
    const srect in_pixels{pixels_x * box.x + view.get_viewport().x, pixels_y * box.y + view.get_viewport().y,
                          pixels_x * box.width, pixels_y * box.height};
    return in_pixels.is_intersect({0, 0, view.get_frame_size().width, view.get_frame_size().height});
}

/// Widgets and the UI manager keep their scale themselves; their node's stays 1.
spoint scale_of(const engine::node& node)
{
    if (const auto* object = dynamic_cast<const sabstract*>(&node))
        return {object->get_scale_x(), object->get_scale_y()};
    return {node.get_node_scale_x(), node.get_node_scale_y()};
}

} // namespace

void sbase::set_position(std::int32_t x, std::int32_t y)
{
    // This goes first because it also stores the whole-number position by way of float, where
    // 16777217 becomes 16777216. The next call puts the exact value back.
    set_win_position(static_cast<float>(x), static_cast<float>(y));
    sabstract::set_position(x, y); // a float doesn't hold every integer
}

void sbase::set_win_position(float x, float y)
{
    // NOLINTNEXTLINE(bugprone-parent-virtual-call)
    sabstract::set_position(clib::saturate<std::int32_t>(x), clib::saturate<std::int32_t>(y));
    // The node keeps the fractions that the saturated whole-number position drops.
    node::set_win_position(x, y);
}

void sbase::set_width_height(std::int32_t width, std::int32_t height)
{
    width_ = width;
    height_ = height;
}

srect sbase::get_view_rect() const
{
    return {static_cast<float>(get_x()), static_cast<float>(get_y()), static_cast<float>(width_),
            static_cast<float>(height_)};
}

/// The origin and scale of the space in which the widget stands, worked out from the links rather than by drawing.
draw_pass sbase::parent_space(bool below_manager) const
{
    // With a limit the walk stops below the manager and leaves out its position and scale; without
    // one it goes on to the root.
    const node* limit = below_manager ? &smanager::get_instance() : nullptr;
    draw_pass space;
    for (const node* above = get_parent_node(); above && above != limit; above = above->get_parent_node())
    {
        const spoint scale = scale_of(*above);
        const spoint position = above->get_stored_win_position();
        // The sum so far is in the space of the node above, so it is scaled before that node's
        // position is added. With a parent at 10 scaled by 2 and a grandparent at 5 scaled by 3, x
        // becomes 10, then 10 * 3 + 5 = 35, and the scale becomes 6.
        space.x = space.x * scale.x + position.x;
        space.y = space.y * scale.y + position.y;
        space.scale_x *= scale.x;
        space.scale_y *= scale.y;
    }
    return space;
}

spoint sbase::get_pos_by_manager() const
{
    const draw_pass own = child_pass(parent_space(true));
    return {own.x, own.y};
}

sbase::scaled_box sbase::get_box_by_manager() const
{
    const draw_pass own = child_pass(parent_space(true));
    return {{own.x, own.y, static_cast<float>(width_) * own.scale_x, static_cast<float>(height_) * own.scale_y},
            {own.scale_x, own.scale_y}};
}

spoint sbase::get_screen_pos() const
{
    const draw_pass own = child_pass(parent_space(false));
    return {own.x, own.y};
}

spoint sbase::get_loc_pos_by_screen(float x, float y) const
{
    const draw_pass own = child_pass(parent_space(false));
    // Reverses get_screen_pos: the origin comes off first, then the scale is divided out, which
    // has to be other than 0.
    return {(x - own.x) / own.scale_x, (y - own.y) / own.scale_y};
}

void sbase::render()
{
    const node* parent = get_parent_node();
    const spoint parent_scale = parent ? spoint{parent->get_node_scale_x(), parent->get_node_scale_y()} : spoint{1, 1};
    const draw_pass own = child_pass({.scale_x = parent_scale.x, .scale_y = parent_scale.y});
    const spoint position = get_stored_win_position();
    // Holds the widget until visit returns, even if something called from there drops the last
    // other reference.
    const clib::ref<sbase> self{this};
    self->visit({static_cast<float>(get_x()) + own.scale_x * position.x,
                 static_cast<float>(get_y()) + own.scale_y * position.y, own.alpha * own.alpha,
                 own.scale_x * get_scale_x(), own.scale_y * get_scale_y()});
}

void sbase::place(const draw_pass& pass)
{
    const draw_pass own = child_pass(pass);
    // The offset is in the widget's own units, so it is scaled before it is added to the origin.
    box_ = {own.x + box_offset_.x * own.scale_x, own.y + box_offset_.y * own.scale_y,
            own.scale_x * static_cast<float>(width_), own.scale_y * static_cast<float>(height_)};
    set_render_alpha(own.alpha);
}

bool sbase::is_in_scene_view() const
{
    return meets_scene(box_);
}

bool sbase::is_in_screen_view() const
{
    return meets_screen(box_);
}

bool sbase::is_filtered_out(const srect& box) const
{
    return (get_filter_by_scene() && !meets_scene(box)) || (get_filter_by_screen() && !meets_screen(box));
}

} // namespace sui
