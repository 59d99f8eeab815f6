/*
 * Intersects rectangles and looks up a touch by its id.
 */
#include "sui/widget/geometry.h"

#include <algorithm>

namespace sui
{

srect srect::get_intersect(const srect& other) const
{
    if (!is_intersect(other))
        return {};
    const float left = std::max(x, other.x);
    const float top = std::max(y, other.y);
    const float right = std::min(x + width, other.x + other.width);
    const float bottom = std::min(y + height, other.y + other.height);
    // Edge contact passes the test above: 0 to 10 against 10 to 15 gives x 10, width 0.
    return {left, top, right - left, bottom - top};
}

const stouch* find_touch(touch_list touches, int id)
{
    const auto found = std::ranges::find(touches, id, &stouch::id);
    // Points into the caller's array and lives no longer.
    return found == touches.end() ? nullptr : &*found;
}

} // namespace sui
