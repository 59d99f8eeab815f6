/*
 * Builds the bytes of a map from the ground and the scenery: the floor is painted first, each kind
 * of scenery becomes one bitmap placed many times, and the same scenery then decides which tiles
 * are blocked.
 */
#include "support/formats/map.h"

#include "assets.h"
#include "landscape.h"

namespace village
{

std::string village_map()
{
    test::map_file map{.width = map_width, .height = map_height, .cell_size = 320, .tile_width = 32, .tile_height = 16};
    map.paint(map.floor, ground());

    const std::vector<scenery> standing = village_scenery();
    for (const scenery& kind : standing)
    {
        // A place says where the foot goes: with a foot at (20, 50), the place (100, 200) puts the
        // picture's corner at (80, 150).
        const auto [foot_x, foot_y] = std::pair{static_cast<int>(kind.look.foot.x), static_cast<int>(kind.look.foot.y)};
        const int bitmap = map.add_bitmap(kind.look.picture, {{0, foot_y}, {kind.look.picture.width, foot_y}});
        for (const point& place : kind.places)
            map.place(test::depth_list, bitmap, static_cast<int>(place.x) - foot_x, static_cast<int>(place.y) - foot_y);
    }

    // Tiles are diamonds in rows of half their height, and every other row is shifted by half their width.
    for (int row = 0; row < 2 * map.height / map.tile_height; ++row)
    {
        for (int column = 0; column < map.width / map.tile_width; ++column)
        {
            // Tile centres are tested: row 0, column 0 gives (0, 8), and row 1, column 0 gives
            // (16, 16).
            if (is_blocked({(column + 0.5 * (row % 2)) * map.tile_width, 0.5 * (row + 1) * map.tile_height}, standing))
                map.block(column, row);
        }
    }
    return map.bytes();
}

} // namespace village
