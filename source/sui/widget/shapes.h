// Lines, circles and rectangles in flat colours, which are 0xAARRGGBB. GL thread only.
#pragma once

#include "sui/widget/sbase.h"

namespace sui
{

class sline final : public sbase
{
public:
    sline() : sbase(sui_type_line) {}

    /// Window units from the widget's position. Fewer than two points draw nothing.
    void set_points(std::span<const spoint> points);

    /// x, y, x, y and so on. An odd count draws nothing.
    void set_points(std::span<const float> coordinates);

    void set_color(std::uint32_t color) { color_ = color; }
    std::uint32_t get_line_color() const { return color_; }

    /// In pixels.
    void set_line_width(float width) { line_width_ = width; }
    float get_line_width() const { return line_width_; }

private:
    void apply_painter(const spainter& painter) override;
    void on_visit(const draw_pass& pass) override;

    clib::vector<engine::point> points_; ///< as they are drawn
    std::uint32_t color_ = 0;
    float line_width_ = 1;
};

/// The colours of a shape that has an inside.
class filled_shape : public sbase
{
public:
    using sbase::sbase;

    void set_fill_color(std::uint32_t color) { fill_color_ = color; }
    std::uint32_t get_fill_color() const { return fill_color_; }
    void set_border_color(std::uint32_t color) { border_color_ = color; }
    std::uint32_t get_border_color() const { return border_color_; }
    void set_border_width(float width) { border_width_ = width; }
    float get_border_width() const { return border_width_; }

protected:
    void fill(std::span<const engine::point> corners, bool gray) const;

private:
    std::uint32_t fill_color_ = 0;
    std::uint32_t border_color_ = 0;
    float border_width_ = 1;
};

/// Centred on its position. The border width only switches the outline on; it is as wide as the last line drawn.
class scircle final : public filled_shape
{
public:
    /// With more segments than this, or fewer than one, nothing is drawn.
    static constexpr std::int32_t max_segments = 1 << 20;

    scircle() : filled_shape(sui_type_circle) {}

    /// In points.
    void set_radius(std::uint32_t radius);
    std::uint32_t get_radius() const { return radius_; }

    void set_segment(std::int32_t segments);
    std::int32_t get_segment() const { return segments_; }

private:
    void update_view();
    void on_visit(const draw_pass& pass) override;

    std::uint32_t radius_ = 0;
    std::int32_t segments_ = 36;
    clib::vector<engine::point> outline_; ///< the last point repeats the first
};

/// Fills the widget's size. It has no outline, and its own scale changes only its hit box.
class srectangle final : public filled_shape
{
public:
    srectangle() : filled_shape(sui_type_rectangle) {}

private:
    void apply_painter(const spainter& painter) override;
    void on_visit(const draw_pass& pass) override;
};

} // namespace sui
