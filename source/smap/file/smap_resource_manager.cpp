/*
 * Turns the bytes of a map file into a smap_resource. parse skips the header, reads the section
 * table, then fills the map in three steps that share one reader: names, index, base data. The
 * first two seek to their sections, while the base data is read from where the index ended, so the
 * order of these calls and each byte consumed in the index matter. A failure is kept in the
 * reader, and parse gives null for it at the end.
 */
#include "smap/file/smap_resource_manager.h"

#include "clib/compress/compression.h"
#include "clib/file/file_content.h"
#include "clib/file/file_header.h"
#include "clib/io/byte_reader.h"
#include "sui/animation/animated_resource_manager.h"

namespace smap
{
namespace
{

using clib::byte_reader;
using std::int16_t;
using std::uint16_t;
using std::uint32_t;
using std::uint8_t;

constexpr std::size_t section_table_offset = 3;
constexpr std::size_t section_count = 7;
constexpr std::size_t names_section = 0;
constexpr std::size_t first_cell_section = 1;
constexpr std::size_t item_images_section = 4;
constexpr std::size_t index_section = 6;

using section_table = std::array<smap_index_data, section_count>;

/// `count` records, or fewer when the reader fails.
template <class Read>
auto read_list(byte_reader& in, std::size_t count, Read read_one)
{
    // Nothing is reserved for the count, which comes from the file. The record at which the reader
    // fails is still added, so a list is good only if the reader is still ok afterwards.
    clib::vector<decltype(read_one(in))> list;
    while (list.size() < count && in.ok())
        list.push_back(read_one(in));
    return list;
}

smap_index_data read_range(byte_reader& in)
{
    // Braces make the reads run from left to right; as arguments in parentheses their order would
    // be open. The other records here rely on this too.
    return {in.read<uint32_t>(), in.read<uint32_t>()};
}

clib::vector<smap_gravity_point> read_gravity_point(byte_reader& in)
{
    return read_list(in, in.read<uint8_t>(),
                     [](byte_reader& point) {
                         return smap_gravity_point{point.read<int16_t>(), point.read<int16_t>()};
                     });
}

section_table read_sections(byte_reader& in)
{
    section_table sections{};
    // Seven entries of 1 + 4 + 4 bytes take up bytes 3 to 65.
    in.seek(section_table_offset);
    for (smap_index_data& section : sections)
    {
        in.skip(1); // its kind: the place in the table decides
        section = read_range(in);
    }
    return sections;
}

void parse_names(smap_resource& map, byte_reader& in, smap_index_data section)
{
    const auto length = static_cast<uint16_t>(section.length);
    if (length == 0)
        return;
    in.seek(section.offset);
    // Names get a reader of their own, which ends with the section. An entry is a 2-byte length
    // and that many bytes, cut at the first zero: length 5 and "abc" with two zeros takes 7 bytes
    // and gives "abc".
    byte_reader table{in.read_bytes(length)};
    while (table.remaining() != 0)
        map.names.emplace_back(clib::until_zero(table.read_text(table.read<uint16_t>())));
    if (!table.ok())
        in.fail();
}

/// `Entry` is what the block has for a separate file.
template <class Entry>
smap_image_block read_image_block(byte_reader& in, smap_index_data section)
{
    smap_image_block block;
    block.section_offset = section.offset;
    const auto count = in.read<uint16_t>();
    // With a count of 0 the mode and type bytes are absent, so reading them would shift all that
    // follows.
    if (count == 0)
        return block;

    block.mode = storage_mode{in.read<uint8_t>()};
    block.bitmap_type = in.read<uint8_t>();
    if (block.mode == storage_mode::embedded)
        block.embedded = read_list(in, count, read_range);
    else if (block.mode == storage_mode::separate)
        block.separate = read_list(in, count, [](byte_reader& entry) -> uint16_t { return entry.read<Entry>(); });
    return block;
}

smap_bitmap_data read_bitmap(byte_reader& in)
{
    return {in.read<uint16_t>(), in.read<uint16_t>(), in.read<uint16_t>(),
            in.read<uint16_t>(), in.read<uint16_t>(), read_gravity_point(in)};
}

smap_item_path read_item_path(byte_reader& in)
{
    return {in.read<uint16_t>(), read_gravity_point(in)};
}

void parse_item_data(smap_resource& map, byte_reader& in)
{
    const auto count = in.read<uint16_t>();
    if (count == 0)
        return;

    const storage_mode mode{in.read<uint8_t>()};
    if (mode == storage_mode::separate)
        map.item_paths = read_list(in, count, read_item_path);
    // Nothing is kept, but the reader has to pass these records: the base data starts right after
    // them.
    for (std::size_t index = 0; mode == storage_mode::embedded && index < count; ++index)
    {
        read_range(in); // embedded animations are never shown
        read_gravity_point(in);
    }
}

void parse_index_info(smap_resource& map, byte_reader& in, const section_table& sections)
{
    in.seek(sections[index_section].offset);
    for (const cell_image image : all_cell_images)
        map.cell_images[image] = read_image_block<uint8_t>(in, sections[first_cell_section + image]);
    map.item_images = read_image_block<uint16_t>(in, sections[item_images_section]);
    map.bitmaps = read_list(in, in.read<uint16_t>(), read_bitmap);
    parse_item_data(map, in);
}

bool has_usable_geometry(const smap_resource& map)
{
    // get_rows divides by half the tile height, so a height of 1 is as bad as 0. This test has to
    // come before parse_blocking, which needs the rows and columns.
    if (map.cell_size == 0 || map.tile.width == 0 || map.tile.height < 2)
        return false;
    const grid_point logic = map_tile_util::get_barrier_size(map.get_rows(), map.get_columns());
    // A map of 65535 by 65535 with cells of 1 pixel has about 4.29 billion cells, too many for 32
    // bits, hence the 64-bit products.
    return std::int64_t{map.get_cells_across()} * map.get_cells_down() <= smap_resource_manager::max_cells &&
           std::int64_t{logic.x} * logic.y <= smap_resource_manager::max_logic_cells;
}

void parse_blocking(smap_resource& map, byte_reader& in)
{
    const auto size = in.read<uint32_t>();
    const clib::byte_span packed = in.read_bytes(in.read<uint32_t>());
    if (!clib::data::decompress(clib::data::scompress_type::zlib, packed, size, map.blocking))
        map.blocking.clear();
    // get_map_barrier reads one byte per tile without a check of its own. A map of 1024 by 768
    // with tiles of 64 by 32 has 48 rows and 16 columns, and needs 768 bytes.
    if (std::ssize(map.blocking) < std::int64_t{map.get_rows()} * map.get_columns())
        in.fail();
}

clib::vector<smap_item_reference> read_cell_items(byte_reader& in)
{
    return read_list(in, in.read<uint8_t>(),
                     [](byte_reader& item) {
                         return smap_item_reference{item.read<uint8_t>(), item.read<uint16_t>()};
                     });
}

smap_item_object read_item(byte_reader& in)
{
    const smap_item_object::item_kind kind{in.read<uint8_t>()};
    // Only animations store a state, so a bitmap item takes 12 bytes and an animation 14.
    return {kind,
            kind == smap_item_object::item_kind::animation ? in.read<uint16_t>() : uint16_t{0},
            in.read<uint16_t>(),
            in.read<int16_t>(),
            in.read<int16_t>(),
            in.read<uint8_t>(),
            in.read<std::int32_t>()};
}

void parse_base_data(smap_resource& map, byte_reader& in)
{
    map.map_width = in.read<uint16_t>();
    map.map_height = in.read<uint16_t>();
    map.cell_size = in.read<uint16_t>();
    map.texture_border = in.read<uint8_t>();
    const auto listed_cells = in.read<uint16_t>();
    map.tile = {in.read<uint8_t>(), in.read<uint8_t>()};
    if (!has_usable_geometry(map))
        return in.fail();

    parse_blocking(map, in);
    in.skip(1);
    map.cell_items = read_list(in, listed_cells, read_cell_items);
    for (clib::vector<smap_item_object>& list : map.items)
        list = read_list(in, in.read<uint16_t>(), read_item);
}

} // namespace

std::unique_ptr<smap_resource> smap_resource_manager::load(std::string_view path)
{
    const clib::file_util::file_content file =
        sui::animated_resource_manager::ani_res_create_paddr(path, clib::file_util::file_type::map);
    std::unique_ptr<smap_resource> map = parse(file.bytes());
    // smap_alone_res_manager::reset derives the folder of the separate files from this path; a map
    // straight from parse has an empty one.
    if (map)
        map->path = path;
    return map;
}

std::unique_ptr<smap_resource> smap_resource_manager::parse(clib::byte_span file)
try
{
    byte_reader whole{file};
    whole.skip(clib::file_util::file_header::stored_size);
    byte_reader in{whole.read_rest()};

    auto map = std::make_unique<smap_resource>();
    const section_table sections = read_sections(in);
    parse_names(*map, in, sections[names_section]);
    parse_index_info(*map, in, sections);
    parse_base_data(*map, in);
    return in.ok() ? std::move(map) : nullptr;
}
catch (const std::bad_alloc&)
{
    return nullptr;
}

} // namespace smap
