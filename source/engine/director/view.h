// How the game's coordinates lie on the surface. GL thread only.
//
// There are three units. Pixels are the surface's. Points are the design resolution's, with y up. Window units are
// what the UI counts in: 1 / content scale factor of a point, with y down.
#pragma once

#include "engine/base/geometry.h"

#include <optional>

namespace engine
{

enum class resolution_policy
{
    exact_fit, ///< stretched over the whole surface
    no_border, ///< scaled evenly until it covers the surface
    show_all,  ///< scaled evenly until it touches the surface's edges
};

class view
{
public:
    static view& get_instance();

    /// The surface's size in pixels.
    void set_frame_size(size pixels);
    size get_frame_size() const { return frame_size_; }

    /// A size that is not above zero is ignored. Until one is set, the design size is the frame size.
    void set_design_resolution(size points, resolution_policy policy);
    size get_design_size() const { return design_size_.value_or(frame_size_); }

    /// Pixels a point.
    float get_scale_x() const { return scale_x_; }
    float get_scale_y() const { return scale_y_; }

    /// Where the design area lies, in pixels. It is centred, so its origin is the same from the top and the bottom.
    rect get_viewport() const { return viewport_; }

    /// Window units a point. A factor that is not above zero is ignored.
    void set_content_scale_factor(float factor);
    float get_content_scale_factor() const { return content_scale_factor_; }

    /// From pixels, counted from the surface's top left corner, to window units.
    point pixel_to_window(point pixel) const;

private:
    view() = default;

    void fit();

    size frame_size_;
    std::optional<size> design_size_;
    resolution_policy policy_ = resolution_policy::exact_fit;
    float scale_x_ = 1;
    float scale_y_ = 1;
    rect viewport_;
    float content_scale_factor_ = 1;
};

} // namespace engine
