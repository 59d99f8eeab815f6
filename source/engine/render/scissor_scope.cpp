/*
 * Converts a box from window units to surface pixels and holds it in the renderer's `scissor_`
 * while the scope lives. The constructor first saves the box in force, then converts the new one,
 * narrows it to the saved one and stores it; the destructor puts the saved one back, so scopes
 * must end in the reverse order of their creation. The renderer applies the box or copies it into
 * the draw state while recording, so a scope has to span the recording calls, not `end_frame`.
 */
#include "engine/render/scissor_scope.h"

#include "engine/director/director.h"
#include "engine/director/view.h"
#include "engine/render/renderer.h"

#include <algorithm>
#include <cmath>

namespace engine
{

namespace
{

/// An interval of pixels along one axis.
struct extent
{
    float start;
    float end;

    // An extent that ends before it starts counts as empty, which is what `within` yields for two
    // that lie apart.
    float length() const { return std::max(end - start, 0.0F); }
    // Extents that only touch still meet: 0 to 10 and 10 to 20 give true.
    bool meets(const extent& other) const { return start <= other.end && other.start <= end; }
    extent within(const extent& other) const { return {std::max(start, other.start), std::min(end, other.end)}; }
};

/// Beyond every surface, and small enough for a driver's integer sums.
constexpr float farthest = 1 << 22;
// Half to each side, so that an extent cut to this is at most `farthest` long.
constexpr extent everywhere{-farthest / 2, farthest / 2};

extent make_extent(float start, float length)
{
    return {start, start + std::max(length, 0.0F)};
}

/// Rounding errors of the view's scale must not cost a whole row of pixels.
int whole_pixels(float pixels)
{
    constexpr float tolerance = 1.0F / 256;
    // The nudge goes away from zero before the conversion: 99.998 becomes about 100.002. The clamp
    // is still needed for a start beyond `everywhere`, which `within` leaves as it is.
    return clib::saturate<int>(std::clamp(pixels + std::copysign(tolerance, pixels), -farthest, farthest));
}

} // namespace

scissor_scope::scissor_scope(const rect& box) : outer_(current())
{
    const view& shown = view::get_instance();
    const float units = shown.get_content_scale_factor();
    // Window y runs down and surface y runs up, so the box's lower edge is measured from the
    // scene's height. With 2 units to a point, a height of 320 and a box at y 100 that is 40 high,
    // the bottom is 320 - 140 / 2 = 250.
    const float bottom = director::get_instance().get_scene_size().height - (box.y + box.height) / units;
    extent across = make_extent(shown.get_viewport().x + shown.get_scale_x() * box.x / units,
                                shown.get_scale_x() * box.width / units);
    extent up =
        make_extent(shown.get_viewport().y + shown.get_scale_y() * bottom, shown.get_scale_y() * box.height / units);
    if (outer_)
    {
        const extent outer_across = make_extent(static_cast<float>(outer_->x), static_cast<float>(outer_->width));
        const extent outer_up = make_extent(static_cast<float>(outer_->y), static_cast<float>(outer_->height));
        // Tested before the cut below replaces both extents. For boxes apart, such as 150 to 200
        // within 0 to 100, the cut gives 150 to 100, whose length is 0, so a caller that draws
        // regardless is cut to an empty box.
        meets_outer_ = across.meets(outer_across) && up.meets(outer_up);
        across = across.within(outer_across);
        up = up.within(outer_up);
    }

    across = across.within(everywhere);
    up = up.within(everywhere);
    renderer::get_instance().scissor_ = pixel_rect{whole_pixels(across.start), whole_pixels(up.start),
                                                   whole_pixels(across.length()), whole_pixels(up.length())};
}

scissor_scope::~scissor_scope()
{
    renderer::get_instance().scissor_ = outer_;
}

std::optional<pixel_rect> scissor_scope::current()
{
    return renderer::get_instance().scissor_;
}

} // namespace engine
