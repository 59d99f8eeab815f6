#include "smap/astar/map_model.h"

#include "clib/math/saturate.h"

#include <algorithm>
#include <cmath>

namespace astar
{
namespace
{

/// One coordinate's way from a cell to another.
struct axis
{
    axis(std::int32_t from, std::int32_t to)
        : start(static_cast<float>(from)), length(std::abs(std::int64_t{to} - from)), step((to > from) - (to < from))
    {
    }

    float start;
    std::int64_t length;
    std::int32_t step;
};

/// Truncates, leaving room for a step to either side.
std::int32_t cell_at(float position)
{
    return std::clamp(clib::saturate<std::int32_t>(position), INT32_MIN + 1, INT32_MAX - 1);
}

} // namespace

bool map_model::has_barrier(grid_point from, grid_point to) const
{
    grid_point last;
    return segment_is_blocked(from, to, last) || walk_is_blocked(from, to, false, last);
}

bool map_model::has_barrier(grid_point from, grid_point to, grid_point& last) const
{
    if (walk_is_blocked(from, to, true, last))
        return true;
    grid_point before_wall;
    if (!segment_is_blocked(from, to, before_wall))
        return false;
    last = before_wall;
    return true;
}

/// Samples the line once for each cell of its longer axis, and looks a cell ahead. That keeps paths a little away from
/// walls, but misses some of the cells that the line crosses.
bool map_model::walk_is_blocked(grid_point from, grid_point to, bool whole_slope, grid_point& last) const
{
    constexpr float half = 0.5F;
    constexpr float on_boundary = 0.001F;

    axis major{from.x, to.x};
    axis minor{from.y, to.y};
    const bool steep = minor.length >= major.length;
    if (steep)
        std::swap(major, minor);
    const auto cell = [&](std::int32_t along, std::int32_t across) {
        return steep ? grid_point{across, along} : grid_point{along, across};
    };

    last = from;
    if (major.length == 0)
        return false;
    const float exact_slope = static_cast<float>(minor.length) / static_cast<float>(major.length);
    const float slope = whole_slope ? std::trunc(exact_slope) : exact_slope;
    for (std::int64_t taken = 1; taken <= major.length; ++taken)
    {
        const auto count = static_cast<float>(taken);
        const float side = count * slope * static_cast<float>(minor.step) + minor.start + half;
        const std::int32_t along = cell_at((count - half) * static_cast<float>(major.step) + major.start + half);
        const std::int32_t across = cell_at(side);
        const grid_point ahead = cell(along + major.step, across);
        const bool crosses = minor.step != 0 && side - static_cast<float>(across) < on_boundary;

        if (is_block(ahead) || (crosses ? is_block(cell(along + major.step, across + minor.step)) ||
                                              is_block(cell(along, across + minor.step))
                                        : is_block(cell(along, across))))
            return true;
        last = crosses ? cell(along, across) : ahead;
    }
    return false;
}

/// Follows the segment between the two centres exactly, through every cell that it enters.
bool map_model::segment_is_blocked(grid_point from, grid_point to, grid_point& last) const
{
    const axis x{from.x, to.x};
    const axis y{from.y, to.y};
    std::int64_t lead = x.length - y.length; // above 0 the segment meets a column's edge next, below 0 a row's
    for (last = from; last != to;)
    {
        const grid_point next{last.x + (lead >= 0 ? x.step : 0), last.y + (lead <= 0 ? y.step : 0)};
        if (is_block(next) || (lead == 0 && is_block({next.x, last.y}) && is_block({last.x, next.y})))
            return true;
        lead += (lead <= 0 ? 2 * x.length : 0) - (lead >= 0 ? 2 * y.length : 0);
        last = next;
    }
    return false;
}

bool map_model::under_node_is_barrier(float x, float y) const
{
    constexpr float on_line = 0.000001F;
    const grid_point cell{cell_at(x), cell_at(y)};
    const std::int32_t left = x - static_cast<float>(cell.x) < on_line ? cell.x - 1 : cell.x;
    const std::int32_t top = y - static_cast<float>(cell.y) < on_line ? cell.y - 1 : cell.y;
    return is_block(cell) || is_block({left, cell.y}) || is_block({cell.x, top}) || is_block({left, top});
}

} // namespace astar
