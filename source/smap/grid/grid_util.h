// Going through a rectangle of cells outward from a point. Any thread may use it.
#pragma once

#include "clib/memory/function_ref.h"
#include "smap/grid/coordinates.h"

#include <optional>

namespace smap
{

/// The right and bottom edges lie outside.
struct grid_rect
{
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    bool operator==(const grid_rect&) const = default;
    bool is_empty() const { return right <= left || bottom <= top; }
    bool contains(grid_point cell) const
    {
        return cell.x >= left && cell.x < right && cell.y >= top && cell.y < bottom;
    }
};

/// Cells as their indices, x + stride y.
using cell_list = clib::vector<std::int32_t>;

/// The order starts at the cell nearest to `centre` and adds rings: up the left side, along the top, down the right
/// side and back along the bottom.
class grid_util
{
public:
    static std::optional<grid_point> find_outward(const grid_rect& area, grid_point centre,
                                                  clib::function_ref<bool(grid_point)> wanted);
    static cell_list get_spread_order(const grid_rect& area, std::int32_t stride, grid_point centre);
};

} // namespace smap
