// What a map file says, without its images. Plain values, for any thread. The layout is in docs/formats.md.
//
// The indices in it are as the file has them: look them up with `find_at`.
#pragma once

#include "smap/grid/coordinates.h"

#include <array>

namespace smap
{

/// An element, or null for an index beyond the table.
template <class Table>
const typename Table::value_type* find_at(const Table& table, std::size_t index)
{
    return index < table.size() ? &table[index] : nullptr;
}

/// The images that a cell can have, as indices of `smap_resource::cell_images`.
enum cell_image : std::uint8_t
{
    floor_image,
    mask_image,
    night_image,
};

constexpr std::array all_cell_images{floor_image, mask_image, night_image};
constexpr std::size_t item_list_count = 4;

/// Files may hold other values, which give nothing.
enum class storage_mode : std::uint8_t
{
    embedded = 0,
    separate = 1,
};

/// An embedded image. It lies at its section's offset plus its own, from the start of the file.
struct smap_index_data
{
    std::uint32_t offset;
    std::uint32_t length;
};

struct smap_image_block
{
    storage_mode mode = storage_mode::embedded;
    std::uint8_t bitmap_type = 0;
    std::uint32_t section_offset = 0;
    clib::vector<smap_index_data> embedded;

    /// For a cell, 0 when it has no file; for an item bitmap, the index of its file's name.
    clib::vector<std::uint16_t> separate;
};

/// A point of the line on which an item stands, relative to the item's position.
using smap_gravity_point = grid_point;

/// The look of a static item: a rectangle of one of the item bitmaps.
struct smap_bitmap_data
{
    std::uint16_t texture;
    std::uint16_t x;
    std::uint16_t y;
    std::uint16_t width;
    std::uint16_t height;
    clib::vector<smap_gravity_point> base_points;
};

/// The look of an animated item.
struct smap_item_path
{
    std::uint16_t name;
    clib::vector<smap_gravity_point> base_points;
};

struct smap_item_object
{
    enum class item_kind : std::uint8_t
    {
        bitmap = 0,
        animation = 1,
    };

    item_kind kind;
    std::uint16_t state;
    std::uint16_t data; ///< in `bitmaps` or in `item_paths`
    std::int16_t x;
    std::int16_t y;
    std::uint8_t alpha;
    std::int32_t z_order;
};

struct smap_item_reference
{
    std::uint8_t list;
    std::uint16_t index;
};

struct smap_resource
{
    std::int32_t get_rows() const { return map_height / (tile.height >> 1); }
    std::int32_t get_columns() const { return map_width / tile.width; }
    std::int32_t get_cells_across() const { return (map_width + cell_size - 1) / cell_size; }
    std::int32_t get_cells_down() const { return (map_height + cell_size - 1) / cell_size; }

    clib::string path;
    clib::vector<clib::string> names;
    std::array<smap_image_block, all_cell_images.size()> cell_images;
    smap_image_block item_images;
    clib::vector<smap_bitmap_data> bitmaps;
    clib::vector<smap_item_path> item_paths;

    std::int32_t map_width = 0;
    std::int32_t map_height = 0;
    std::int32_t cell_size = 0;
    std::int32_t texture_border = 0; ///< cut from every edge of a cell's images
    tile_size tile{};
    clib::byte_vector blocking; ///< at least a byte for each tile

    clib::vector<clib::vector<smap_item_reference>> cell_items;
    std::array<clib::vector<smap_item_object>, item_list_count> items;
};

} // namespace smap
