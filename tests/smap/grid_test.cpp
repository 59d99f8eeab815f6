#include "smap/grid/grid_util.h"

#include <gmock/gmock.h>

namespace
{

using namespace smap;
using testing::ElementsAre;

TEST(map_coordinates, every_tile_comes_back_through_pixel_and_logic_points)
{
    const point_convert_util map{2000, {64, 32}};
    EXPECT_EQ(tile_util::get_origin(125, {64, 32}), (grid_point{1984, -1008}));
    EXPECT_EQ(map.map_to_pixel_point({3, 5}), (grid_point{224, 96}));
    EXPECT_EQ(map.map_to_logic_point({3, 5}), (grid_point{63, 6}));
    EXPECT_EQ(map.pixel_to_logic_point({230, 100}), (grid_point{62, 6}));
    EXPECT_EQ(map.map_to_pixel_point({0, -3}), (grid_point{32, -32}));
    EXPECT_EQ(map.map_to_pixel_point({INT32_MAX, INT32_MIN}), (grid_point{INT32_MAX, INT32_MIN}));

    for (int index = 0; index < 62 * 125; ++index)
    {
        const grid_point tile{index % 62, index / 62};
        const grid_point logic = map.map_to_logic_point(tile);
        ASSERT_EQ(logic, tile_util::map_convert_logic(tile, 125));
        ASSERT_EQ(map.logic_to_map_point(logic), tile);
        ASSERT_EQ(map.logic_to_pixel_point(logic), map.map_to_pixel_point(tile));
    }
}

TEST(map_coordinates, only_bit_0_blocks_and_the_last_row_and_column_always_do)
{
    clib::byte_vector blocking(62 * 125, 0xfe);
    blocking[5 * 62 + 3] = 1;
    const barrier_grid grid = map_tile_util::get_map_barrier(125, 62, blocking);
    EXPECT_EQ(std::pair(grid.width, grid.height), std::pair(124, 124));
    EXPECT_EQ(grid.cells[6 * 124 + 63], 1);
    EXPECT_EQ(std::ranges::count(grid.cells, 0), 61 * 124 - 1);
}

TEST(map_coordinates, cells_spread_in_rings_from_the_nearest_to_the_centre)
{
    EXPECT_THAT(grid_util::get_spread_order({0, 0, 3, 3}, 3, {1, 1}), ElementsAre(4, 3, 0, 1, 2, 5, 8, 7, 6));
    EXPECT_THAT(grid_util::get_spread_order({0, 0, 4, 3}, 4, {1, 1}),
                ElementsAre(5, 4, 0, 1, 2, 6, 10, 9, 8, 3, 7, 11));
    EXPECT_THAT(grid_util::get_spread_order({0, 0, 4, 3}, 4, {-7, 0}),
                ElementsAre(0, 1, 5, 4, 2, 6, 10, 9, 8, 3, 7, 11));
    EXPECT_THAT(grid_util::get_spread_order({0, 255, 2, 256}, 256, {2, 0}), ElementsAre(65281, 65280));
}

} // namespace
