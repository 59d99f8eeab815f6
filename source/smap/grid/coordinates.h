// The three kinds of place on a map, and the formulas between them. Plain values; main thread only.
//
// A pixel point counts from the map's top left corner. A map tile is a column and a row of staggered diamonds, each row
// half a tile below the last and the odd ones half a tile to the right. A logic point is a cell of that grid turned by
// 45 degrees, where paths are found. Results stop at the limits of 32 bits.
#pragma once

#include "clib/io/bytes.h"

namespace smap
{

struct grid_point
{
    std::int32_t x = 0;
    std::int32_t y = 0;

    bool operator==(const grid_point&) const = default;
};

using point_list = clib::vector<grid_point>;

/// In pixels; at least 1 wide and 2 high.
struct tile_size
{
    std::int32_t width;
    std::int32_t height;
};

/// A byte for each logic cell, row by row; 0 is walkable.
struct barrier_grid
{
    std::int32_t width = 0;
    std::int32_t height = 0;
    clib::byte_vector cells;
};

/// `rows` is the number of tile rows of the map; `origin` is what a pixel point is moved by before it is turned.
class tile_util
{
public:
    static grid_point get_map_pixel_point(grid_point tile, tile_size size);
    static grid_point map_convert_logic(grid_point tile, std::int32_t rows);
    static grid_point logic_convert_map(grid_point logic, std::int32_t rows);

    /// Between logic and pixel points, without an origin.
    static grid_point get_pixel_point(grid_point logic, tile_size size);
    static grid_point get_logic_point(grid_point pixel, tile_size size);

    /// The origin that puts the centre of every tile on its logic point.
    static grid_point get_origin(std::int32_t rows, tile_size size);

    /// The tile of a pixel point. The short form stands for a map of any size, and keeps the origin of its first call.
    static grid_point get_map_logic_point(grid_point pixel, grid_point origin, tile_size size, std::int32_t rows);
    static grid_point get_map_logic_point(grid_point pixel, tile_size size);
};

class map_tile_util
{
public:
    static grid_point get_direct_logic_point(grid_point pixel, grid_point origin, tile_size size);
    static grid_point get_screen_pixel_point(grid_point logic, grid_point origin, tile_size size);

    /// The width and height of a map's logic grid.
    static grid_point get_barrier_size(std::int32_t rows, std::int32_t columns);

    /// `blocking` has a byte for each tile, of which bit 0 blocks. The last row and column are always blocked.
    static barrier_grid get_map_barrier(std::int32_t rows, std::int32_t columns, clib::byte_span blocking);
};

/// The conversions of one map.
class point_convert_util
{
public:
    point_convert_util(std::int32_t map_height, tile_size size);

    grid_point map_to_pixel_point(grid_point tile) const;
    grid_point pixel_to_logic_point(grid_point pixel) const;
    grid_point logic_to_pixel_point(grid_point logic) const;
    grid_point logic_to_map_point(grid_point logic) const;
    grid_point map_to_logic_point(grid_point tile) const { return pixel_to_logic_point(map_to_pixel_point(tile)); }
    grid_point pixel_to_map_point(grid_point pixel) const { return logic_to_map_point(pixel_to_logic_point(pixel)); }

private:
    tile_size size_;
    std::int32_t rows_;
    grid_point origin_;
};

} // namespace smap
