// Map files, and the image files that lie beside them.
//
//     test::map_file town{.width = 1024, .height = 768};
//     town.paint(town.floor, ground);
//     town.place(test::depth_list, town.add_bitmap(tree, {{0, 90}, {64, 90}}), 300, 200);
//     town.block(4, 9);
//     for (const auto& [name, content] : town.files("maps/town.map")) ...
#pragma once

#include "support/formats/files.h"
#include "support/formats/image.h"

#include <array>
#include <optional>
#include <set>

namespace test
{

/// The four item lists, in drawing order. The masks lie between the last two.
constexpr int floor_list = 0;
constexpr int depth_list = 1;
constexpr int upper_list = 2;
constexpr int top_list = 3;

/// The line on which an item stands, relative to its position.
using base_line = std::vector<std::pair<int, int>>;

struct map_file
{
    struct image_block
    {
        bool separate = false; ///< in files beside the map, instead of inside it
        int bitmap_type = 0;   ///< 0 PNG, 2 JPEG

        /// Encoded images, by cell or by texture. Only a separate cell may be left empty.
        std::vector<std::string> images = {};
    };

    struct bitmap
    {
        int texture, x, y, width, height;
        base_line base = {};
    };

    struct animation
    {
        std::string file;
        base_line base = {};
    };

    struct item
    {
        int data; ///< the index of its bitmap, or of its animation if it has a state
        int x, y;
        int alpha = 255;
        int z = 0;
        std::optional<int> state = {};
    };

    int cells_across() const { return (width + cell_size - 1) / cell_size; }
    int cells_down() const { return (height + cell_size - 1) / cell_size; }

    /// Cuts a picture of the whole map into PNG cells. A separate block gets none where the picture is transparent.
    void paint(image_block& block, const picture& whole) const;

    /// Both give the index to place. The picture becomes a texture of its own.
    int add_bitmap(const picture& look, base_line base = {});
    int add_animation(std::string file, base_line base = {});

    item& place(int list, int bitmap_index, int x, int y);

    /// The cells within `reach` pixels of the item show it.
    item& place_animation(int list, int animation_index, int x, int y, int state = 0, int reach = 64);

    void block(int column, int row) { blocked.emplace(column, row); }

    /// The map file alone; and it, first, with all its separate images.
    std::string bytes() const;
    named_files files(const std::string& path) const;

    int width = 1024;
    int height = 768;
    int cell_size = 256;
    int border = 0;
    int tile_width = 64;
    int tile_height = 32;
    image_block floor = {}, mask = {}, night = {}, textures = {};
    std::vector<bitmap> bitmaps = {};
    std::vector<animation> animations = {};
    std::array<std::vector<item>, 4> items = {};
    std::vector<std::vector<std::pair<int, int>>> cell_items = {}; ///< for each cell, lists and indices
    std::set<std::pair<int, int>> blocked = {};                    ///< columns and rows of tiles
};

} // namespace test
