/*
 * Decodes TGA pictures of 24 or 32 bits a pixel, plain or packed in runs, into images whose top
 * row comes first. Both entry points begin with the same header reader, which stops at the first
 * pixel. The decoder then turns away what it can't handle, fills the image with the file's bytes
 * as they stand, and corrects channel order, row order and alpha in place. Reads aren't checked
 * one by one: the reader's ok() is asked once a stage is done.
 */
#include "clib/io/byte_reader.h"
#include "engine/image/codecs.h"

namespace engine
{

namespace
{

constexpr std::uint8_t true_color = 2;
constexpr std::uint8_t true_color_runs = 10;
constexpr std::uint8_t right_to_left = 0x10;
constexpr std::uint8_t top_to_bottom = 0x20;
constexpr std::uint8_t repeat_packet = 0x80;
constexpr std::size_t longest_packet = 128;

struct tga_header
{
    std::uint8_t type;
    int width;
    int height;
    int depth;
    std::uint8_t descriptor;
};

/// Leaves the reader at the first pixel.
tga_header read_header(clib::byte_reader& reader)
{
    tga_header header{};
    const auto id_size = reader.read<std::uint8_t>();
    const bool has_palette = reader.read<std::uint8_t>() != 0;
    header.type = reader.read<std::uint8_t>();
    reader.skip(2); // the palette's first index
    const unsigned palette_entries = reader.read<std::uint16_t>();
    const unsigned palette_entry_bits = reader.read<std::uint8_t>();
    reader.skip(4); // where to show the picture
    header.width = reader.read<std::uint16_t>();
    header.height = reader.read<std::uint16_t>();
    header.depth = reader.read<std::uint8_t>();
    header.descriptor = reader.read<std::uint8_t>();
    // The name field and the palette lie between header and pixels. Entry bits round up to whole
    // bytes: 256 entries of 15 bits take 256 * ((15 + 7) / 8) = 512 bytes.
    reader.skip(id_size + (has_palette ? palette_entries * ((palette_entry_bits + 7) / 8) : 0));
    return header;
}

/// Packets may run on from one row into the next.
void expand_runs(clib::byte_reader& reader, std::size_t pixel_size, std::span<std::uint8_t> out)
{
    while (!out.empty() && reader.ok())
    {
        const auto packet = reader.read<std::uint8_t>();
        // The low seven bits hold the count less one: 0x83 is a repeat of 4 pixels, or 12 bytes at
        // 3 bytes a pixel. A last packet that promises more than the image has left is cut to fit.
        const std::size_t size = std::min((packet % longest_packet + 1) * pixel_size, out.size());
        const clib::byte_span source = reader.read_bytes(packet & repeat_packet ? pixel_size : size);
        // A repeat packet's source is one pixel, copied until the size is filled; a literal
        // packet's source is the whole size, so one pass is enough. After a failed read nothing is
        // copied.
        for (std::size_t filled = 0; filled < size && reader.ok(); filled += source.size())
            std::ranges::copy(source, &out[filled]);
        out = out.subspan(size);
    }
}

void mirror_rows(image& picture, std::size_t pixel_size)
{
    const std::size_t row_size = pixel_size * static_cast<std::size_t>(picture.width);
    for (std::size_t start = 0; start < picture.storage.size(); start += row_size)
    {
        std::uint8_t* left = &picture.storage[start];
        // Whole pixels are swapped, so their bytes keep their order; the middle pixel of an odd
        // width stays put.
        for (std::uint8_t* right = left + row_size - pixel_size; left < right; left += pixel_size, right -= pixel_size)
            std::swap_ranges(left, left + pixel_size, right);
    }
}

} // namespace

std::optional<int> get_tga_depth(clib::byte_span file)
{
    clib::byte_reader reader{file};
    const tga_header header = read_header(reader);
    return reader.ok() ? std::optional{header.depth} : std::nullopt;
}

std::optional<image> decode_tga(clib::byte_span file)
{
    clib::byte_reader reader{file};
    const tga_header header = read_header(reader);
    const bool has_runs = header.type == true_color_runs;
    if ((header.type != true_color && !has_runs) || (header.depth != 24 && header.depth != 32) ||
        !is_valid_image_size(header.width, header.height))
        return std::nullopt;

    const std::size_t pixel_size = header.depth / 8;
    const auto pixel_count = static_cast<std::size_t>(header.width) * header.height;
    // Checked before the image is allocated, so that a tiny file can't claim a huge picture. With
    // runs this is a lower bound, since one packet yields at most 128 pixels and holds at least
    // one.
    if (!reader.can_hold(has_runs ? pixel_count / longest_packet : pixel_count, pixel_size))
        return std::nullopt;

    image result{pixel_size == 4 ? pixel_format::rgba8888 : pixel_format::rgb888, header.width, header.height};
    if (has_runs)
        expand_runs(reader, pixel_size, result.storage);
    else
        std::ranges::copy(reader.read_bytes(result.storage.size()), result.storage.begin());
    if (!reader.ok())
        return std::nullopt;

    swap_red_and_blue(result);
    if (!(header.descriptor & top_to_bottom))
        flip_rows(result);
    if (header.descriptor & right_to_left)
        mirror_rows(result, pixel_size);
    if (result.format == pixel_format::rgba8888)
        premultiply(result);
    // True for 24 bits as well: without alpha there is nothing to multiply.
    result.premultiplied = true;
    return result;
}

} // namespace engine
