/*
 * Walks the cells of a rectangle ring by ring from a start cell. find_outward grows a rectangle of
 * cells already seen by one side at a time and hands the new side's cells to the caller's test;
 * get_spread_order uses the same walk to write down the order.
 */
#include "smap/grid/grid_util.h"

#include <algorithm>

namespace smap
{

std::optional<grid_point> grid_util::find_outward(const grid_rect& area, grid_point centre,
                                                  clib::function_ref<bool(grid_point)> wanted)
{
    if (area.is_empty())
        return std::nullopt;

    // Clamping needs a non-empty area, hence the test above.
    grid_point cell{std::clamp(centre.x, area.left, area.right - 1), std::clamp(centre.y, area.top, area.bottom - 1)};
    grid_rect seen{cell.x, cell.y, cell.x + 1, cell.y + 1};
    const auto found_along = [&](grid_point first, grid_point step)
    {
        for (cell = first; seen.contains(cell); cell = {cell.x + step.x, cell.y + step.y})
        {
            if (wanted(cell))
                return true;
        }
        return false;
    };

    if (wanted(cell))
        return cell;
    while (seen != area)
    {
        // A side grows before it is walked, because found_along stops where `cell` leaves `seen`.
        // In a 3 by 3 area from (1,1): (0,1); (0,0), (1,0); (2,0), (2,1); (2,2), (1,2), (0,2).
        if ((seen.left > area.left && found_along({--seen.left, seen.bottom - 1}, {0, -1})) ||
            (seen.top > area.top && found_along({seen.left, --seen.top}, {1, 0})) ||
            (seen.right < area.right && found_along({seen.right++, seen.top}, {0, 1})) ||
            (seen.bottom < area.bottom && found_along({seen.right - 1, seen.bottom++}, {-1, 0})))
            return cell;
    }
    return std::nullopt;
}

cell_list grid_util::get_spread_order(const grid_rect& area, std::int32_t stride, grid_point centre)
{
    cell_list order;
    find_outward(area, centre,
                 [&](grid_point cell)
                 {
                     // Answering false keeps the walk going to the last cell.
                     order.push_back(cell.x + stride * cell.y);
                     return false;
                 });
    return order;
}

} // namespace smap
