/*
 * Gives an item on the map a base line, from which come its depth and the test of what stands
 * behind it. set_gravity stores the line with its highest and lowest points; place_in_depth and
 * is_block_point then read them.
 */
#include "smap/view/map_items.h"

#include <algorithm>

namespace smap
{
namespace
{

engine::point as_point(grid_point point)
{
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

std::int64_t depth_of(grid_point offset)
{
    return offset.x + offset.y * engine::node::map_depth_per_row;
}

} // namespace

void gravity_node::set_gravity(std::span<const smap_gravity_point> points)
{
    points_.assign(points.begin(), points.end());
    highest_ = lowest_ = {};
    if (!points.empty())
        highest_ = std::ranges::min(points, {}, &grid_point::y);
    for (const grid_point point : points)
    {
        // Starting from (0, 0), points with y -20, 10 and 30 give 30, while -20 and -5 leave it at
        // 0.
        if (point.y > lowest_.y) // never above the item's position
            lowest_ = point;
    }
    node_.update_zorder_in_map();
    node_.set_user_data(static_cast<std::uint32_t>(points.size()));
}

void gravity_node::place_in_depth(std::int64_t z)
{
    // A line takes two points; with fewer, the limit keeps its former value.
    if (points_.size() >= 2)
        max_zorder_ = z + depth_of(lowest_);
    node_.change_zorder_in_map(z + depth_of(highest_));
}

engine::point gravity_node::get_base_point() const
{
    // The stored position, because map_item's get_win_position calls this method and would recurse
    // without end.
    const engine::point position = node_.get_stored_win_position();
    return {position.x + as_point(highest_).x, position.y + as_point(highest_).y};
}

bool gravity_node::is_block_point(engine::point point) const
{
    const engine::point position = node_.get_stored_win_position();
    const float x = point.x - position.x;
    const float y = point.y - position.y;
    const auto hides = [&](grid_point from, grid_point to)
    {
        const engine::point a = as_point(from);
        const engine::point b = as_point(to);
        // The half-open range gives a shared end to one segment and leaves a vertical one empty,
        // so nothing is divided by 0. From (0,0) to (40,20), the line at x 10 is at y 5: a point
        // at y 3 is behind it, one at y 5 isn't.
        return std::min(a.x, b.x) <= x && x < std::max(a.x, b.x) && y < a.y + (x - a.x) / (b.x - a.x) * (b.y - a.y);
    };
    return y < as_point(lowest_).y && std::ranges::adjacent_find(points_, hides) != points_.end();
}

} // namespace smap
