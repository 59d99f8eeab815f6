// Points, sizes, rectangles and touches, in window units: the origin is the top-left corner and y grows downward.
#pragma once

#include "engine/base/geometry.h"
#include "engine/input/touch_dispatcher.h"

#include <span>

namespace sui
{

using spoint = engine::point;
using ssize = engine::size;

/// The edges belong to the rectangle.
struct srect
{
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    bool operator==(const srect&) const = default;
    operator engine::rect() const { return {x, y, width, height}; }

    bool contains(spoint point) const
    {
        return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
    }

    bool is_intersect(const srect& other) const
    {
        return !(x > other.x + other.width || other.x > x + width || y > other.y + other.height ||
                 other.y > y + height);
    }

    /// All zero when the two are apart.
    srect get_intersect(const srect& other) const;
};

using stouch = engine::touch;

/// The fingers of one event.
using touch_list = std::span<const stouch>;

/// Null when that finger is not among them.
const stouch* find_touch(touch_list touches, int id);

} // namespace sui
