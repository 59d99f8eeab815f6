/*
 * Draws flat shapes by bringing their geometry into the y-up space of the renderer and filling or
 * stroking it there. A line converts its points when they are set, a circle rebuilds its outline
 * when its radius or segment count changes, and a rectangle works out its corners at each draw.
 * Each visit places the widget before it reads the render alpha and opens the drawing space, which
 * must stay open until the draw call is done.
 */
#include "sui/widget/shapes.h"

#include "engine/director/view.h"
#include "sui/data/painters.h"
#include "sui/widget/local_space.h"

#include <cmath>
#include <numbers>

namespace sui
{
namespace
{

/// From window units to the space in which a widget draws.
engine::point to_points(float x, float y)
{
    const float units = engine::view::get_instance().get_content_scale_factor();
    // At a scale factor of 2, window position (10, 20) becomes (5, -10): y grows downwards in the
    // window and upwards here.
    return {x / units, -y / units};
}

engine::point to_points(std::int32_t x, std::int32_t y)
{
    return to_points(static_cast<float>(x), static_cast<float>(y));
}

/// A colour that shows at all takes `alpha` in place of its own.
std::uint32_t with_alpha(std::uint32_t color, std::uint8_t alpha)
{
    constexpr int alpha_shift = 24;
    constexpr std::uint32_t rgb = (1U << alpha_shift) - 1;
    // With an alpha of 0x80, 0xFF102030 becomes 0x80102030, while 0x00102030 has no alpha of its
    // own and stays invisible.
    return color > rgb ? (color & rgb) | std::uint32_t{alpha} << alpha_shift : color;
}

} // namespace

void sline::set_points(std::span<const spoint> points)
{
    points_.clear();
    for (const spoint point : points)
        points_.push_back(to_points(point.x, point.y));
}

void sline::set_points(std::span<const float> coordinates)
{
    points_.clear();
    if (coordinates.size() % 2 != 0)
        return;
    for (std::size_t index = 0; index < coordinates.size(); index += 2)
        points_.push_back(to_points(coordinates[index], coordinates[index + 1]));
}

void sline::apply_painter(const spainter& painter)
{
    sbase::apply_painter(painter);
    // The cast is unchecked, so a line must only be given a line painter.
    const auto& line = static_cast<const spainter_line&>(painter);
    points_ = {to_points(line.get_x1(), line.get_y1()), to_points(line.get_x2(), line.get_y2())};
    color_ = line.get_color();
    line_width_ = static_cast<float>(line.get_line_width());
}

void sline::on_visit(const draw_pass& pass)
{
    if (!is_show())
        return;
    place(pass);

    const engine::color stroke = engine::color::from_argb(color_).scaled(get_render_alpha());
    if (stroke.a == 0 || points_.size() < 2)
        return;
    const local_space space{*this};
    engine::renderer& renderer = engine::renderer::get_instance();
    renderer.set_line_width(line_width_);
    renderer.draw_line_strip(points_, stroke, engine::blend_premultiplied, pass.gray);
}

void filled_shape::fill(std::span<const engine::point> corners, bool gray) const
{
    if (const engine::color color = engine::color::from_argb(fill_color_).faded(get_render_alpha()); color.a > 0)
        engine::renderer::get_instance().fill_polygon(corners, color, engine::blend_straight, gray);
}

void scircle::set_radius(std::uint32_t radius)
{
    // The exchange stores the new radius and yields the old one, so the outline is rebuilt only on
    // a real change.
    if (std::exchange(radius_, radius) != radius)
        update_view();
}

void scircle::set_segment(std::int32_t segments)
{
    if (std::exchange(segments_, segments) != segments)
        update_view();
}

void scircle::update_view()
{
    outline_.clear();
    // The old outline is already gone here, so values out of range leave it empty and the circle
    // draws nothing.
    if (radius_ == 0 || segments_ < 1 || segments_ > max_segments)
        return;

    const auto radius = static_cast<float>(radius_);
    const auto step = static_cast<float>(2 * std::numbers::pi / segments_);
    outline_.reserve(segments_ + 1);
    for (std::int32_t segment = 0; segment < segments_; ++segment)
    {
        // Multiplying by the index, instead of adding up steps, keeps rounding errors from growing
        // around the circle. Radius 10 with 4 segments gives about (10, 0), (0, 10), (-10, 0) and
        // (0, -10).
        const float angle = static_cast<float>(segment) * step;
        outline_.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    // A copy of the first point closes the strip exactly, where a computed one could miss it by a
    // rounding error.
    outline_.push_back(outline_.front());
}

void scircle::on_visit(const draw_pass& pass)
{
    if (!is_show())
        return;
    place(pass);
    if (outline_.empty())
        return;

    const local_space space{*this};
    fill(outline_, pass.gray);
    const engine::color border = engine::color::from_argb(get_border_color()).faded(get_render_alpha());
    if (get_border_width() > 0 && border.a > 0)
        engine::renderer::get_instance().draw_line_strip(outline_, border, engine::blend_straight, pass.gray);
}

void srectangle::apply_painter(const spainter& painter)
{
    sbase::apply_painter(painter);
    const auto& rectangle = static_cast<const spainter_rectangle&>(painter);
    set_width_height(rectangle.get_width(), rectangle.get_height());
    set_fill_color(with_alpha(rectangle.get_fill_color(), painter.get_alpha()));
    set_border_color(with_alpha(rectangle.get_border_color(), painter.get_alpha()));
}

void srectangle::on_visit(const draw_pass& pass)
{
    // Unlike the other shapes, a rectangle is placed even while it is hidden.
    place(pass);
    if (!is_show() || get_width() == 0 || get_height() == 0)
        return;

    const engine::transform_scope space{*this};
    const engine::point far = to_points(get_width(), get_height());
    // From the top left corner down and around: 100 by 50 window units at a scale factor of 2 make
    // `far` (50, -25).
    const engine::point corners[] = {{0, 0}, {0, far.y}, far, {far.x, 0}};
    fill(corners, pass.gray);
}

} // namespace sui
