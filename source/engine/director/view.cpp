/*
 * Fits the design area onto the surface and keeps the scales and the viewport that come of it. A
 * new frame size or design resolution runs `fit` again, and `pixel_to_window` undoes its result.
 * The content scale factor enters only that conversion, so a change of it needs no new fit.
 */
#include "engine/director/view.h"

#include <algorithm>
#include <cmath>

namespace engine
{

namespace
{

// `value > 0` alone would let infinity and subnormal numbers into the divisions.
bool is_usable(float value)
{
    return value > 0 && std::isnormal(value);
}

} // namespace

view& view::get_instance()
{
    static view instance;
    return instance;
}

void view::set_frame_size(size pixels)
{
    frame_size_ = pixels;
    fit();
}

void view::set_design_resolution(size points, resolution_policy policy)
{
    if (!is_usable(points.width) || !is_usable(points.height))
        return;
    design_size_ = points;
    policy_ = policy;
    fit();
}

void view::set_content_scale_factor(float factor)
{
    if (is_usable(factor))
        content_scale_factor_ = factor;
}

point view::pixel_to_window(point pixel) const
{
    return {(pixel.x - viewport_.x) / scale_x_ * content_scale_factor_,
            (pixel.y - viewport_.y) / scale_y_ * content_scale_factor_};
}

void view::fit()
{
    if (!is_usable(frame_size_.width) || !is_usable(frame_size_.height))
        return;

    const size design = get_design_size();
    const float across = frame_size_.width / design.width;
    const float down = frame_size_.height / design.height;
    scale_x_ = across;
    scale_y_ = down;
    // A 960 x 640 design on 1920 x 1080 pixels has the ratios 2 and 1.6875. `no_border` takes 2,
    // so the viewport is 1280 high and starts at y = -100; `show_all` takes 1.6875, so it is 1620
    // wide and starts at x = 150.
    if (policy_ == resolution_policy::no_border)
        scale_x_ = scale_y_ = std::max(across, down);
    else if (policy_ == resolution_policy::show_all)
        scale_x_ = scale_y_ = std::min(across, down);

    // The side that fits is the frame's exactly; multiplying it out could leave it a hair short.
    const float width = scale_x_ == across ? frame_size_.width : design.width * scale_x_;
    const float height = scale_y_ == down ? frame_size_.height : design.height * scale_y_;
    viewport_ = {(frame_size_.width - width) / 2, (frame_size_.height - height) / 2, width, height};
}

} // namespace engine
