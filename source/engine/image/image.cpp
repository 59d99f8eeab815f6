/*
 * Measures images in bytes and edits their pixels in place. `get_byte_size` is the base: the
 * constructor allocates by it, and flipping and swapping take their row and pixel sizes from it.
 * The edits work on `storage`, not on `pixels`, so borrowed pixels have to be copied there first.
 */
#include "engine/image/image.h"

#include <algorithm>
#include <array>

namespace engine
{

namespace
{

/// Pixels are stored in blocks; in an uncompressed format a block is one pixel.
struct block_layout
{
    std::size_t bytes;
    std::size_t width = 1;
    std::size_t height = 1;
    // With 2, even a 1 x 1 `pvrtc4` image takes 2 x 2 blocks, 32 bytes.
    std::size_t least_per_side = 1;
};

/// By `pixel_format`.
constexpr auto block_layouts = std::to_array<block_layout>({
    {4},          // rgba8888
    {3},          // rgb888
    {2},          // rgb565
    {1},          // a8
    {1},          // i8
    {2},          // ai88
    {2},          // rgba4444
    {2},          // rgb5a1
    {8, 4, 4, 2}, // pvrtc4
    {8, 8, 4, 2}, // pvrtc2
    {8, 4, 4},    // dxt1
    {16, 4, 4},   // dxt3
    {16, 4, 4},   // dxt5
    {16, 4, 4},   // atc_explicit_alpha
    {16, 4, 4},   // atc_interpolated_alpha
    {8, 4, 4},    // etc1_with_alpha
    {8, 4, 4},    // etc1
    {8, 4, 4},    // atc_rgb
});
// Guards the table's length, not its order: a new format must stand at the same place here as in
// the enum.
static_assert(block_layouts.size() == pixel_format_count);

} // namespace

std::size_t get_byte_size(pixel_format format, int width, int height)
{
    // Sides are rounded up to whole blocks: 5 x 5 pixels of `dxt1` take 2 x 2 blocks of 8 bytes,
    // 32 in all.
    const block_layout& block = block_layouts[static_cast<std::size_t>(format)];
    const auto blocks = [&](int pixels, std::size_t per_block)
    { return std::max((static_cast<std::size_t>(pixels) + per_block - 1) / per_block, block.least_per_side); };
    return blocks(width, block.width) * blocks(height, block.height) * block.bytes;
}

image::image(pixel_format layout, int columns, int rows)
    : format(layout), width(columns), height(rows), storage(get_byte_size(layout, columns, rows))
{
    pixels = storage;
}

void flip_rows(image& picture)
{
    const auto row_size = static_cast<std::ptrdiff_t>(get_byte_size(picture.format, picture.width, 1));
    const auto row = [&](int index) { return picture.storage.begin() + index * row_size; };
    // With an odd height the middle row stays: of 5 rows, 0 and 4 change places, then 1 and 3.
    for (int top = 0; top < picture.height / 2; ++top)
        std::swap_ranges(row(top), row(top + 1), row(picture.height - 1 - top));
}

void swap_red_and_blue(image& picture)
{
    const std::size_t pixel_size = get_byte_size(picture.format, 1, 1);
    for (std::size_t start = 0; start < picture.storage.size(); start += pixel_size)
        std::swap(picture.storage[start], picture.storage[start + 2]);
}

void premultiply(image& rgba)
{
    std::uint8_t* const end = rgba.storage.data() + rgba.storage.size();
    for (std::uint8_t* pixel = rgba.storage.data(); pixel != end; pixel += 4)
    {
        const unsigned alpha = pixel[3];
        if (alpha == 255)
            continue;
        // Adding 127 rounds to the nearest: 201 at alpha 128 gives 25855 / 255 = 101, where plain
        // division gives 100.
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * alpha + 127) / 255);
    }
    rgba.premultiplied = true;
}

} // namespace engine
