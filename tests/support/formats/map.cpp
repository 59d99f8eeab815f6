/*
 * Builds a map file in memory as seven sections, together with the image files that stand beside
 * it. The sizes have to be set first; then cells are painted and items added and placed, and
 * bytes() or files() writes out what has gathered. Names, cells, textures and items refer to one
 * another by position, so the order of adding is also the order in the file.
 */
#include "support/formats/map.h"

#include "support/formats/bytes.h"
#include "support/formats/compressed.h"

#include <algorithm>

namespace test
{
namespace
{

constexpr int header_size = 44;
constexpr int section_count = 7;
// Three leading bytes, then nine for each section: its number in one byte, its offset and its
// length in four each. The contents thus start at byte 66.
constexpr int first_section_offset = 3 + section_count * 9;

// Shared by the name table and files(), which keeps the names in the map and those on disk in
// step.
std::string texture_name(std::size_t index)
{
    return std::to_string(index) + ".smfd";
}

std::string base_points(const base_line& line)
{
    std::string out = u8(std::ssize(line));
    for (const auto& [x, y] : line)
        out += u16(x) + u16(y);
    return out;
}

/// The names of the animations come first, then those of separate textures.
std::string name_table(const map_file& map)
{
    std::string out;
    const auto add = [&](const std::string& name) { out += u16(std::ssize(name)) + name; };
    for (const map_file::animation& animation : map.animations)
        add(animation.file);
    // Empty images are named too, because block_index counts them when it hands out name numbers.
    for (std::size_t index = 0; map.textures.separate && index < map.textures.images.size(); ++index)
        add(texture_name(index));
    return out;
}

/// The block's index. Embedded images go to `section`; `first_name` is given for the block that goes by names.
std::string block_index(const map_file::image_block& block, std::string& section, std::optional<int> first_name = {})
{
    std::string out = u16(std::ssize(block.images));
    // An empty block is its zero count alone, without these two bytes.
    if (!block.images.empty())
        out += u8(block.separate) + u8(block.bitmap_type);
    for (const std::string& image : block.images)
    {
        if (block.separate)
        {
            // Texture names follow those of the animations: after two animations the first texture
            // goes by name 2. The other blocks only note whether the cell has an image.
            out += first_name ? u16((*first_name)++) : u8(!image.empty());
            continue;
        }
        // Sections count from the body and images from the start of the file, so the entry makes up the difference.
        out += u32(header_size + std::ssize(section)) + u32(std::ssize(image));
        // Has to follow the entry, which uses the section's length so far as the image's offset.
        section += image;
    }
    return out;
}

std::string item_data(const map_file& map)
{
    std::string out = u16(std::ssize(map.bitmaps));
    for (const auto& [texture, x, y, width, height, base] : map.bitmaps)
        out += u16(texture) + u16(x) + u16(y) + u16(width) + u16(height) + base_points(base);

    out += u16(std::ssize(map.animations)) + (map.animations.empty() ? "" : u8(1));
    // Animations open the name table in this same order, so an animation's position is also its
    // name's number.
    int name = 0;
    for (const map_file::animation& animation : map.animations)
        out += u16(name++) + base_points(animation.base);
    return out;
}

std::string blocking_bytes(const map_file& map)
{
    std::string out;
    // A row is half a tile high: 1024 x 768 pixels with tiles of 64 x 32 give 48 rows of 16
    // columns. The lower limit of 1 prevents a division by zero, and blocked tiles outside the
    // grid are ignored.
    for (int row = 0; row < map.height / std::max(map.tile_height / 2, 1); ++row)
    {
        for (int column = 0; column < map.width / std::max(map.tile_width, 1); ++column)
            out += u8(map.blocked.contains({column, row}));
    }
    return out;
}

std::string base_data(const map_file& map)
{
    const std::string blocking = blocking_bytes(map);
    const std::string packed = zlib(blocking);
    std::string out = u16(map.width) + u16(map.height) + u16(map.cell_size) + u8(map.border) +
                      u16(std::ssize(map.cell_items)) + u8(map.tile_width) + u8(map.tile_height) +
                      u32(std::ssize(blocking)) + u32(std::ssize(packed)) + packed + u8(0);
    for (const auto& cell : map.cell_items)
    {
        out += u8(std::ssize(cell));
        for (const auto& [list, index] : cell)
            out += u8(list) + u16(index);
    }
    for (const auto& list : map.items)
    {
        out += u16(std::ssize(list));
        for (const auto& [data, x, y, alpha, z, state] : list)
            out += (state ? u8(1) + u16(*state) : u8(0)) + u16(data) + u16(x) + u16(y) + u8(alpha) + u32(z);
    }
    return out;
}

} // namespace

// Cells go row by row, so an image's index is its cell's number. `separate` must be set
// beforehand, and the picture needs at least one pixel for the clamps to have a valid range.
void map_file::paint(image_block& block, const picture& whole) const
{
    block.bitmap_type = 0;
    block.images.clear();
    for (int cell = 0; cell < cells_across() * cells_down(); ++cell)
    {
        const int left = cell % cells_across() * cell_size;
        const int top = cell / cells_across() * cell_size;
        // The last column and row shrink to what is left: a map 1000 wide with cells of 256 has a
        // fourth column of 232, plus the border on both sides.
        picture cut{std::min(cell_size, width - left) + 2 * border, std::min(cell_size, height - top) + 2 * border};
        for (int y = 0; y < cut.height; ++y)
        {
            // Borders show the pixels of neighbouring cells; beyond the picture its edge pixels
            // repeat.
            for (int x = 0; x < cut.width; ++x)
                cut.at(x, y) = whole.at(std::clamp(left + x - border, 0, whole.width - 1),
                                        std::clamp(top + y - border, 0, whole.height - 1));
        }
        // Pixels must be 0 throughout to count as empty; a colour with zero alpha still gets
        // encoded.
        block.images.push_back(block.separate && cut == picture{cut.width, cut.height} ? "" : png(cut));
    }
}

int map_file::add_bitmap(const picture& look, base_line base)
{
    // Reads the texture's index before the next line adds the image.
    bitmaps.push_back({static_cast<int>(textures.images.size()), 0, 0, look.width, look.height, std::move(base)});
    textures.images.push_back(png(look));
    return static_cast<int>(bitmaps.size()) - 1;
}

int map_file::add_animation(std::string file, base_line base)
{
    animations.push_back({std::move(file), std::move(base)});
    return static_cast<int>(animations.size()) - 1;
}

// The reference holds until the list next grows. A list outside 0 to 3 throws std::out_of_range.
map_file::item& map_file::place(int list, int bitmap_index, int x, int y)
{
    return items.at(list).emplace_back(item{bitmap_index, x, y});
}

map_file::item& map_file::place_animation(int list, int animation_index, int x, int y, int state, int reach)
{
    // Pixels off the map count as its edge. With cells of 256, x = 300 and a reach of 64 span 236
    // to 364, so columns 0 and 1.
    const auto cell_of = [&](int pixel, int limit) { return std::clamp(pixel, 0, limit - 1) / cell_size; };
    // Cell numbers depend on the map's width, so a later change of size would leave entries under
    // the wrong cells.
    cell_items.resize(static_cast<std::size_t>(cells_across()) * cells_down());
    for (int row = cell_of(y - reach, height); row <= cell_of(y + reach, height); ++row)
    {
        // The item is not in the list yet, so the list's size is the index it will get.
        for (int column = cell_of(x - reach, width); column <= cell_of(x + reach, width); ++column)
            cell_items[row * cells_across() + column].emplace_back(list, items.at(list).size());
    }
    return items.at(list).emplace_back(item{.data = animation_index, .x = x, .y = y, .state = state});
}

std::string map_file::bytes() const
{
    std::array<std::string, section_count> sections{name_table(*this)};
    std::string& index = sections[6];
    // Each call extends the index and puts embedded images into the block's own section. Section 5
    // stays empty but is still listed in the table.
    index += block_index(floor, sections[1]);
    index += block_index(mask, sections[2]);
    index += block_index(night, sections[3]);
    index += block_index(textures, sections[4], static_cast<int>(animations.size()));
    index += item_data(*this) + base_data(*this);

    std::string table(3, '\0');
    std::string contents;
    for (int kind = 0; kind < section_count; ++kind)
    {
        table += u8(kind) + u32(first_section_offset + std::ssize(contents)) + u32(std::ssize(sections[kind]));
        contents += sections[kind];
    }
    return headed(file_kind::map, table + contents);
}

named_files map_file::files(const std::string& path) const
{
    named_files all{{path, bytes()}};
    // For maps/town.map the first floor cell becomes maps/town/floor/0.smfd.
    const std::string folder = path.substr(0, path.rfind('.'));
    for (const auto& [block, name] :
         {std::pair{&floor, "/floor/"}, {&mask, "/mask/"}, {&night, "/night/"}, {&textures, "/images/"}})
    {
        for (std::size_t index = 0; block->separate && index < block->images.size(); ++index)
        {
            // An empty cell gets no file but keeps its number, so later files still match their
            // cells.
            if (!block->images[index].empty())
                all.emplace_back(folder + name + texture_name(index), headed(file_kind::image, block->images[index]));
        }
    }
    return all;
}

} // namespace test
