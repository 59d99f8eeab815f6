// The grid as the path finder sees it: neighbours, costs and lines of sight. Main thread only.
#pragma once

#include "smap/grid/coordinates.h"

#include <cstdlib>

namespace astar
{

using smap::grid_point;

class map_model
{
public:
    static constexpr std::int32_t straight_cost = 10;
    static constexpr std::int32_t diagonal_cost = 14;

    explicit map_model(smap::barrier_grid grid) : grid_(std::move(grid)) {}

    std::int32_t get_width() const { return grid_.width; }
    std::int32_t get_height() const { return grid_.height; }

    bool contains(grid_point cell) const
    {
        return cell.x >= 0 && cell.x < grid_.width && cell.y >= 0 && cell.y < grid_.height;
    }

    /// For a cell of the grid.
    std::int32_t index_of(grid_point cell) const { return cell.y * grid_.width + cell.x; }

    /// All that lies outside the grid is blocked.
    bool is_block(grid_point cell) const { return !contains(cell) || grid_.cells[index_of(cell)] != 0; }

    /// Calls `visit(neighbour, cost)` for each step that can be taken from a cell of the grid. A diagonal step needs
    /// both cells beside it. The order decides between equally good paths.
    template <class Visit>
    void get_arounds(grid_point cell, Visit visit) const
    {
        const std::uint8_t* const here = &grid_.cells[index_of(cell)];
        const std::int32_t width = grid_.width;
        const auto step = [&](bool allowed, std::int32_t dx, std::int32_t dy)
        {
            if (!allowed || here[dy * width + dx] != 0)
                return false;
            visit(grid_point{cell.x + dx, cell.y + dy}, dx != 0 && dy != 0 ? diagonal_cost : straight_cost);
            return true;
        };
        const bool right = step(cell.x + 1 < width, 1, 0);
        const bool down = step(cell.y + 1 < grid_.height, 0, 1);
        const bool left = step(cell.x > 0, -1, 0);
        const bool up = step(cell.y > 0, 0, -1);
        step(right && down, 1, 1);
        step(left && down, -1, 1);
        step(left && up, -1, -1);
        step(right && up, 1, -1);
    }

    /// The estimate of what is left. It overestimates diagonals: searches are quick, and paths not always the shortest.
    static std::int32_t get_score_addon(grid_point cell, grid_point end)
    {
        return straight_cost * (std::abs(end.x - cell.x) + std::abs(end.y - cell.y));
    }

    /// Whether something stands in the way of a straight walk.
    bool has_barrier(grid_point from, grid_point to) const;

    /// A coarser test, which also tells how far it came.
    bool has_barrier(grid_point from, grid_point to, grid_point& last) const;

    /// Whether a point, in cells, lies in a blocked cell or on the edge of one.
    bool under_node_is_barrier(float x, float y) const;

private:
    bool walk_is_blocked(grid_point from, grid_point to, bool whole_slope, grid_point& last) const;
    bool segment_is_blocked(grid_point from, grid_point to, grid_point& last) const;

    smap::barrier_grid grid_;
};

} // namespace astar
