/*
 * Converts between three kinds of point: a map tile as column and row, with odd rows shifted by
 * half a tile; a logic point, whose axes run along the diagonals of that layout; and a pixel.
 * Point sums run in 64 bits through wide_point and narrow, while get_logic_point works in floats.
 * Going between logic points and map pixels needs the origin from get_origin, which
 * point_convert_util holds with the row count and tile size. get_map_barrier uses the tile
 * conversion to lay blocking out as a logic grid.
 */
#include "smap/grid/coordinates.h"

#include "clib/math/saturate.h"

#include <algorithm>

namespace smap
{
namespace
{

/// A point while it is being worked on: scripts may pass any 32 bits.
struct wide_point
{
    explicit wide_point(grid_point point) : x(point.x), y(point.y) {}

    std::int64_t x;
    std::int64_t y;
};

grid_point narrow(std::int64_t x, std::int64_t y)
{
    const auto limit = [](std::int64_t value)
    { return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX)); };
    return {limit(x), limit(y)};
}

/// The logic x of the tile at the top left.
std::int64_t first_logic_x(std::int64_t rows)
{
    return (rows - 1) >> 1;
}

} // namespace

grid_point tile_util::get_map_pixel_point(grid_point tile, tile_size size)
{
    const auto [column, row] = wide_point{tile};
    // With tiles of 64 by 32, tile (2, 3) gives x = 2 * 64 + 32 = 160 and y = 16 * 4 = 64.
    return narrow(column * size.width + (row & 1) * (size.width >> 1), (size.height >> 1) * (row + 1));
}

grid_point tile_util::map_convert_logic(grid_point tile, std::int32_t rows)
{
    const auto [column, row] = wide_point{tile};
    // Adding first_logic_x keeps x from going below 0 in the last rows. With 5 rows it is 2, and
    // tile (2, 3) becomes (2 - 1 + 2, 2 + 2) = (3, 4), which logic_convert_map turns back.
    return narrow(column - (row >> 1) + first_logic_x(rows), column + ((row + 1) >> 1));
}

grid_point tile_util::logic_convert_map(grid_point logic, std::int32_t rows)
{
    const auto [x, y] = wide_point{logic};
    return narrow((x + y - first_logic_x(rows)) >> 1, first_logic_x(rows) + y - x);
}

grid_point tile_util::get_pixel_point(grid_point logic, tile_size size)
{
    const auto [x, y] = wide_point{logic};
    return narrow((x * size.width >> 1) + (y * size.width >> 1), (-x * size.height >> 1) + (y * size.height >> 1));
}

grid_point tile_util::get_logic_point(grid_point pixel, tile_size size)
{
    // Single precision and truncation: servers work the same cells out.
    const float across = static_cast<float>(pixel.x) / static_cast<float>(size.width);
    const float down = static_cast<float>(pixel.y) / static_cast<float>(size.height);
    return {clib::saturate<std::int32_t>(across - down), clib::saturate<std::int32_t>(across + down)};
}

grid_point tile_util::get_origin(std::int32_t rows, tile_size size)
{
    const auto [x, y] = wide_point{get_pixel_point(narrow(first_logic_x(rows), 0), size)};
    // The half tile makes logic points land where get_map_pixel_point puts their tiles. With 5
    // rows of 64 by 32 tiles the origin is (64, -48), and logic (3, 4), at (224, 16) before the
    // shift, lands on (160, 64).
    return narrow(x, y - (size.height >> 1));
}

grid_point tile_util::get_map_logic_point(grid_point pixel, grid_point origin, tile_size size, std::int32_t rows)
{
    return logic_convert_map(map_tile_util::get_direct_logic_point(pixel, origin, size), rows);
}

grid_point tile_util::get_map_logic_point(grid_point pixel, tile_size size)
{
    constexpr std::int32_t rows_of_any_map = 10000;
    static const grid_point origin = get_origin(rows_of_any_map, size);
    return get_map_logic_point(pixel, origin, size, rows_of_any_map);
}

grid_point map_tile_util::get_direct_logic_point(grid_point pixel, grid_point origin, tile_size size)
{
    const auto [x, y] = wide_point{pixel};
    return tile_util::get_logic_point(narrow(x + origin.x, y + origin.y), size);
}

grid_point map_tile_util::get_screen_pixel_point(grid_point logic, grid_point origin, tile_size size)
{
    const auto [x, y] = wide_point{tile_util::get_pixel_point(logic, size)};
    return narrow(x - origin.x, y - origin.y);
}

grid_point map_tile_util::get_barrier_size(std::int32_t rows, std::int32_t columns)
{
    // The max covers a map of no rows and no columns, where (0 - 1) >> 1 gives -1.
    return {std::max(0, columns + ((rows - 1) >> 1)), columns + (rows >> 1)};
}

barrier_grid map_tile_util::get_map_barrier(std::int32_t rows, std::int32_t columns, clib::byte_span blocking)
{
    const auto [width, height] = get_barrier_size(rows, columns);
    // Logic points that no tile maps to must be blocked, so all start as 1: 5 rows of 4 tiles lie
    // in a grid of 6 by 6. The loops stop one short, which leaves the last row and column blocked
    // as well.
    barrier_grid grid{width, height, clib::byte_vector(static_cast<std::size_t>(width) * height, 1)};
    for (std::int32_t row = 0; row < rows - 1; ++row)
    {
        for (std::int32_t column = 0; column < columns - 1; ++column)
        {
            const auto [x, y] = tile_util::map_convert_logic({column, row}, rows);
            grid.cells[static_cast<std::size_t>(y) * width + x] =
                blocking[static_cast<std::size_t>(row) * columns + column] & 1;
        }
    }
    return grid;
}

// origin_ is worked out from rows_, so the class has to declare rows_ first. The tile height must
// be at least 2, or the division is by zero.
point_convert_util::point_convert_util(std::int32_t map_height, tile_size size)
    : size_(size), rows_(map_height / (size.height >> 1)), origin_(tile_util::get_origin(rows_, size))
{
}

grid_point point_convert_util::map_to_pixel_point(grid_point tile) const
{
    return tile_util::get_map_pixel_point(tile, size_);
}

grid_point point_convert_util::pixel_to_logic_point(grid_point pixel) const
{
    return map_tile_util::get_direct_logic_point(pixel, origin_, size_);
}

grid_point point_convert_util::logic_to_pixel_point(grid_point logic) const
{
    return map_tile_util::get_screen_pixel_point(logic, origin_, size_);
}

grid_point point_convert_util::logic_to_map_point(grid_point logic) const
{
    return tile_util::logic_convert_map(logic, rows_);
}

} // namespace smap
