// The containers that hold pixels in the GPU's own formats: PVR, DDS, KTX and PKM.

#include "clib/io/byte_reader.h"
#include "engine/image/codecs.h"

namespace engine
{

namespace
{

using enum pixel_format;

/// What a container's number for a format means.
struct format_code
{
    std::uint64_t code;
    pixel_format format;
    // The file has blue before red, so `read_level` must copy the pixels and swap them.
    bool blue_first = false;
};

/// Up to eight characters as the little-endian number that they make in a file.
constexpr std::uint64_t tag(std::string_view text)
{
    // The first character lands in the lowest byte: "DXT1" gives 0x31545844, which is what a
    // little-endian 32-bit read of those four bytes returns.
    std::uint64_t number = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        number |= std::uint64_t{static_cast<std::uint8_t>(text[i])} << (8 * i);
    return number;
}

/// Four channel names, then the bits of each.
constexpr std::uint64_t channels(std::string_view names, std::string_view bits)
{
    // The names fill the low half and the bits the high half, so "rgb" with 5, 6, 5 gives
    // 0x0005060500626772. The bits are octal escapes: "\10" is 8.
    return tag(names) | tag(bits) << 32;
}

// Compressed formats go by small numbers, the others by their channels. Several codes may share
// one format, and a code that is not listed makes `read_level` refuse the file.
constexpr auto pvr3_formats = std::to_array<format_code>({
    {0, pvrtc2},
    {1, pvrtc2},
    {2, pvrtc4},
    {3, pvrtc4},
    {6, etc1},
    {7, dxt1},
    {9, dxt3},
    {11, dxt5},
    {channels("rgba", "\10\10\10\10"), rgba8888},
    {channels("bgra", "\10\10\10\10"), rgba8888, true},
    {channels("rgba", "\4\4\4\4"), rgba4444},
    {channels("rgba", "\5\5\5\1"), rgb5a1},
    {channels("rgb", "\10\10\10"), rgb888},
    {channels("rgb", "\5\6\5"), rgb565},
    {channels("a", "\10"), a8},
    {channels("l", "\10"), i8},
    {channels("la", "\10\10"), ai88},
});

// Version 2 has its own one-byte numbers, unrelated to those of version 3: `etc1` is 0x36 here and
// 6 there.
constexpr auto pvr2_formats = std::to_array<format_code>({
    {0x0c, pvrtc2},
    {0x0d, pvrtc4},
    {0x10, rgba4444},
    {0x11, rgb5a1},
    {0x12, rgba8888},
    {0x13, rgb565},
    {0x15, rgb888},
    {0x16, i8},
    {0x17, ai88},
    {0x18, pvrtc2},
    {0x19, pvrtc4},
    {0x1a, rgba8888, true},
    {0x1b, a8},
    {0x36, etc1},
});

constexpr auto dds_formats =
    std::to_array<format_code>({{tag("DXT1"), dxt1}, {tag("DXT3"), dxt3}, {tag("DXT5"), dxt5}});

constexpr auto ktx_formats =
    std::to_array<format_code>({{0x8c92, atc_rgb}, {0x8c93, atc_explicit_alpha}, {0x87ee, atc_interpolated_alpha}});

constexpr auto pkm_formats = std::to_array<format_code>({{0, etc1}});

/// The image that starts at the reader's position.
std::optional<image> read_level(clib::byte_reader& reader, std::span<const format_code> formats, std::uint64_t code,
                                std::uint32_t width, std::uint32_t height)
{
    // The size is checked before anything is computed from it, so the casts to int fit and the
    // byte size can't overflow.
    const auto known = std::ranges::find(formats, code, &format_code::code);
    if (known == formats.end() || !is_valid_image_size(width, height))
        return std::nullopt;

    image level;
    level.format = known->format;
    level.width = static_cast<int>(width);
    level.height = static_cast<int>(height);
    // Borrowed from the file, not copied. The functions that read the headers don't test their
    // reads; they leave it to the check of `ok()` below.
    level.pixels = reader.read_bytes(get_byte_size(level.format, level.width, level.height));
    if (!reader.ok())
        return std::nullopt;

    // Drivers read 16-bit pixels as such, wherever in a file they happen to lie.
    const bool misaligned =
        get_byte_size(level.format, 1, 1) == 2 && reinterpret_cast<std::uintptr_t>(level.pixels.data()) % 2;
    // The borrowed bytes are read-only, so a swap needs a copy as much as misaligned pixels do.
    // Compressed formats never count as misaligned: even at 1 x 1 they take a whole block of at
    // least 8 bytes.
    if (known->blue_first || misaligned)
    {
        level.storage.assign(level.pixels.begin(), level.pixels.end());
        level.pixels = level.storage;
    }
    if (known->blue_first)
        swap_red_and_blue(level);
    return level;
}

// Goes on after the four bytes that `decode_pvr` has read. The height comes before the width, here
// as in version 2.
std::optional<image> read_pvr3(clib::byte_reader& reader)
{
    constexpr std::uint32_t premultiplied_flag = 2;

    const auto flags = reader.read<std::uint32_t>();
    const auto code = reader.read<std::uint64_t>();
    reader.skip(8); // colour space, channel type
    const auto height = reader.read<std::uint32_t>();
    const auto width = reader.read<std::uint32_t>();
    reader.skip(16);                           // depth, surfaces, faces, mipmap levels
    // The inner read takes the metadata's length, the outer skip passes that many bytes, and the
    // pixels follow at once.
    reader.skip(reader.read<std::uint32_t>()); // metadata

    std::optional<image> level = read_level(reader, pvr3_formats, code, width, height);
    // An `a8` image has no colours that alpha could have multiplied, so the flag is dropped for
    // it.
    if (level)
        level->premultiplied = (flags & premultiplied_flag) && level->format != a8;
    return level;
}

std::optional<image> read_pvr2(clib::byte_reader& reader)
{
    const auto height = reader.read<std::uint32_t>();
    const auto width = reader.read<std::uint32_t>();
    reader.skip(4); // mipmap levels
    const auto code = reader.read<std::uint8_t>();
    // 3 + 4 + 4 + 16 bytes.
    reader.skip(27); // flags, data size, bits a pixel, four channel masks
    if (reader.read_text(4) != "PVR!")
        return std::nullopt;
    // Ends the header: with the four bytes read by `decode_pvr`, the steps add up to 52, the size
    // that the file states at its start.
    reader.skip(4); // surfaces
    return read_level(reader, pvr2_formats, code, width, height);
}

// Takes a 16-byte header and the blocks after it, and leaves the reader behind them, so that
// `decode_pkm` can call it again for the alpha.
std::optional<image> read_pkm(clib::byte_reader& reader)
{
    if (reader.read_text(6) != "PKM 10")
        return std::nullopt;
    const auto code = reader.read<std::uint16_t, std::endian::big>();
    // The sides that follow are the real ones, and `get_byte_size` rounds them up to blocks
    // itself.
    reader.skip(4); // the size in whole blocks
    const auto width = reader.read<std::uint16_t, std::endian::big>();
    const auto height = reader.read<std::uint16_t, std::endian::big>();
    return read_level(reader, pkm_formats, code, width, height);
}

} // namespace

std::optional<image> decode_pvr(clib::byte_span file)
{
    constexpr std::uint32_t version_2_header_size = 52;

    clib::byte_reader reader{file};
    const auto first = reader.read<std::uint32_t>();
    // Version 3 starts with its name, version 2 with its header size, and has its name only at the
    // header's end. A file in the other byte order matches neither and gives nothing.
    if (first == tag("PVR\3"))
        return read_pvr3(reader);
    return first == version_2_header_size ? read_pvr2(reader) : std::nullopt;
}

std::optional<image> decode_dds(clib::byte_span file)
{
    constexpr std::size_t format_position = 84;
    constexpr std::size_t header_size = 128;

    clib::byte_reader reader{file};
    if (reader.read_text(4) != "DDS ")
        return std::nullopt;
    reader.skip(8); // header size, flags
    const auto height = reader.read<std::uint32_t>();
    const auto width = reader.read<std::uint32_t>();
    // The reader stands at byte 20 here; both seeks count from the start of the file.
    reader.seek(format_position);
    const auto code = reader.read<std::uint32_t>();
    reader.seek(header_size);
    return read_level(reader, dds_formats, code, width, height);
}

std::optional<image> decode_ktx(clib::byte_span file)
{
    constexpr std::string_view identifier = "\xabKTX 11\xbb\r\n\x1a\n";
    constexpr std::uint32_t little_endian_mark = 0x04030201;

    clib::byte_reader reader{file};
    if (reader.read_text(identifier.size()) != identifier)
        return std::nullopt;
    // The writer stores this number in its own byte order, which then holds for the header's other
    // numbers. Any value but the little-endian one is taken for big-endian.
    const bool little_endian = reader.read<std::uint32_t>() == little_endian_mark;
    const auto number = [&]
    { return little_endian ? reader.read<std::uint32_t>() : reader.read<std::uint32_t, std::endian::big>(); };

    reader.skip(12); // type, its size, layout
    const std::uint32_t code = number();
    reader.skip(4); // base layout
    const std::uint32_t width = number();
    const std::uint32_t height = number();
    reader.skip(16);       // depth, array elements, faces, mipmap levels
    reader.skip(number()); // keys and values
    reader.skip(4);        // the level's size, which its format and sides already give
    return read_level(reader, ktx_formats, code, width, height);
}

std::optional<image> decode_pkm(clib::byte_span file)
{
    clib::byte_reader reader{file};
    std::optional<image> colors = read_pkm(reader);
    // Without a second header the colours are returned as plain `etc1`, and whatever follows them
    // is ignored.
    if (!colors || !clib::as_text(file.subspan(reader.position())).starts_with("PKM "))
        return colors;

    const std::optional<image> alpha = read_pkm(reader);
    // A damaged or differently sized alpha image fails the whole file; the colours alone would
    // come out opaque.
    if (!alpha || alpha->width != colors->width || alpha->height != colors->height)
        return std::nullopt;
    colors->format = etc1_with_alpha;
    // This span outlives `alpha` because `read_level` never copies ETC1: it points into the file,
    // not into `alpha->storage`.
    colors->alpha_pixels = alpha->pixels;
    return colors;
}

} // namespace engine
