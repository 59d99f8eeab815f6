/*
 * Holds pictures as 0xAARRGGBB pixels and encodes them into the image formats that the tests feed
 * to the client. The uncompressed formats, PNG and JPEG get their bytes from channels(), and the
 * block formats from blocks(), which asks an encoder for each block of 4 by 4 pixels. Headers are
 * put together by hand except for PNG and JPEG, where libpng and libjpeg do the work. read_png()
 * goes the other way, and gives an empty picture when decoding fails.
 */
#include "support/formats/image.h"

#include "support/formats/bytes.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

// libjpeg's header needs FILE declared first.
#include <jpeglib.h>
#include <png.h>

namespace test
{

namespace
{

/// The channels of every pixel in the given order, such as "rgba".
std::string channels(const picture& source, std::string_view order)
{
    std::string bytes;
    for (const std::uint32_t pixel : source.pixels)
    {
        // The place of a letter in "bgra" is the byte it has in the pixel: "r" is at 2, so the
        // shift is 16.
        for (const char channel : order)
            bytes += static_cast<char>(pixel >> (8 * std::string_view{"bgra"}.find(channel)));
    }
    return bytes;
}

// The top left pixel stands for its whole block, so details smaller than 4 by 4 are lost. Sides
// that 4 does not divide get a further block: a width of 5 gives two in a row.
template <class Encode>
std::string blocks(const picture& source, Encode encode)
{
    std::string bytes;
    for (int y = 0; y < source.height; y += 4)
    {
        for (int x = 0; x < source.width; x += 4)
            bytes += encode(source.at(x, y));
    }
    return bytes;
}

std::string big_u16(int value)
{
    return u8(value >> 8) + u8(value);
}

std::string zeros(std::size_t count)
{
    return std::string(count, '\0');
}

} // namespace

picture::picture(int columns, int rows, std::uint32_t color)
    : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows, color)
{
}

std::uint32_t& picture::at(int x, int y)
{
    // An index past the end throws, but an x beyond the width lands in a later row.
    return pixels.at(static_cast<std::size_t>(y) * width + x);
}

std::uint32_t picture::at(int x, int y) const
{
    return pixels.at(static_cast<std::size_t>(y) * width + x);
}

picture& picture::fill(int left, int top, int columns, int rows, std::uint32_t color)
{
    // The rectangle is clipped to the picture, so callers may pass one that reaches over its
    // edges.
    for (int y = std::max(top, 0); y < std::min(top + rows, height); ++y)
    {
        for (int x = std::max(left, 0); x < std::min(left + columns, width); ++x)
            at(x, y) = color;
    }
    return *this;
}

picture quadrants(int width, int height)
{
    // The order matters: green covers the right half and blue the lower half, and white then
    // replaces both where they meet. An odd width of 5 leaves 2 columns on the left and 3 on the
    // right.
    return picture{width, height, red}
        .fill(width / 2, 0, width, height, green)
        .fill(0, height / 2, width, height, blue)
        .fill(width / 2, height / 2, width, height, white);
}

std::string png(const picture& source)
{
    png_image header{};
    header.version = PNG_IMAGE_VERSION;
    header.width = source.width;
    header.height = source.height;
    header.format = PNG_FORMAT_RGBA;

    // An upper bound for the buffer. The write call replaces it with the real size, to which the
    // result is cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(header);
    std::string file = zeros(size);
    png_image_write_to_memory(&header, file.data(), &size, 0, channels(source, "rgba").data(), 0, nullptr);
    return file.substr(0, size);
}

picture read_png(const std::string& file)
{
    png_image header{};
    header.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&header, file.data(), file.size()))
        return {};

    header.format = PNG_FORMAT_BGRA; // which is 0xAARRGGBB on a little-endian machine
    picture result{static_cast<int>(header.width), static_cast<int>(header.height)};
    return png_image_finish_read(&header, nullptr, result.pixels.data(), 0, nullptr) ? result : picture{};
}

std::string jpeg(const picture& source)
{
    jpeg_error_mgr errors{};
    jpeg_compress_struct codec{};
    // Must be set before the codec is created, which can already report errors. The standard
    // handler ends the process on a fatal one.
    codec.err = jpeg_std_error(&errors);
    jpeg_create_compress(&codec);

    unsigned char* output = nullptr;
    unsigned long size = 0;
    // libjpeg allocates the buffer and may replace it as it grows, so `output` and `size` are good
    // to read after jpeg_finish_compress, and the buffer is ours to free.
    jpeg_mem_dest(&codec, &output, &size);
    codec.image_width = source.width;
    codec.image_height = source.height;
    codec.input_components = 3;
    codec.in_color_space = JCS_RGB;
    // Needs the colour space set above, and resets quality and sampling, which is why those
    // follow.
    jpeg_set_defaults(&codec);
    jpeg_set_quality(&codec, 95, TRUE);
    codec.comp_info[0].h_samp_factor = codec.comp_info[0].v_samp_factor = 1; // keeps colour edges sharp

    std::string rgb = channels(source, "rgb");
    jpeg_start_compress(&codec, TRUE);
    for (std::size_t y = 0; y < codec.image_height; ++y)
    {
        auto* row = reinterpret_cast<JSAMPROW>(&rgb[y * source.width * 3]);
        jpeg_write_scanlines(&codec, &row, 1);
    }
    jpeg_finish_compress(&codec);
    jpeg_destroy_compress(&codec);

    std::string file{output, output + size};
    std::free(output);
    return file;
}

std::string tga(const picture& source, int depth)
{
    // The header has 18 bytes. The depth is 24 or 32, and the last byte tells the number of alpha
    // bits, 0 or 8.
    std::string file = hex("000002") + zeros(9) + u16(source.width) + u16(source.height) + u8(depth) + u8(depth - 24);
    const std::string rows = channels(source, depth == 32 ? "bgra" : "bgr");
    const std::size_t row_size = rows.size() / source.height;
    // The header declares the origin at the bottom, so the last row is written first. The division
    // above needs a height over 0.
    for (std::size_t end = rows.size(); end > 0; end -= row_size)
        file += rows.substr(end - row_size, row_size);
    return file;
}

std::string pvr(const picture& source, int version)
{
    const std::string size = u32(source.height) + u32(source.width);
    const std::string pixels = channels(source, "rgba");
    // Both headers have 52 bytes, and both give the height before the width. Any version but 2
    // gets the newer layout.
    if (version == 2)
        return u32(52) + size + u32(0) + u32(0x8012) + u32(std::ssize(pixels)) + u32(32) + zeros(16) + "PVR!" + u32(1) +
               pixels;
    return "PVR\3" + u32(0) + "rgba" + hex("08080808") + zeros(8) + size + u32(1) + u32(1) + u32(1) + u32(1) + u32(0) +
           pixels;
}

std::string dds(const picture& source, int dxt)
{
    const auto encode = [dxt](std::uint32_t pixel)
    {
        const std::uint32_t alpha = pixel >> 24;
        // Cuts the channels to 5, 6 and 5 bits: 0xffff0000 gives f800. Both end colours of the
        // block are equal and the indices are zero, so the whole block has one colour.
        const std::string rgb565 = u16((pixel >> 8 & 0xf800) | (pixel >> 5 & 0x07e0) | (pixel >> 3 & 0x001f));
        const std::string colors = rgb565 + rgb565 + zeros(4);
        // Four bits of alpha for each pixel, two pixels in a byte: an alpha of 0x80 becomes 0x88.
        if (dxt == 3)
            return std::string(8, static_cast<char>((alpha >> 4) * 0x11)) + colors;
        // DXT5 repeats the trick of equal ends for alpha; DXT1 gets the colours alone.
        return dxt == 5 ? u8(alpha) + u8(alpha) + zeros(6) + colors : colors;
    };
    const std::string pixels = blocks(source, encode);
    return "DDS " + u32(124) + u32(0x81007) + u32(source.height) + u32(source.width) + u32(std::ssize(pixels)) +
           zeros(52) + u32(32) + u32(4) + "DXT" + std::to_string(dxt) + zeros(20) + u32(0x1000) + zeros(16) + pixels;
}

std::string pkm(const picture& source)
{
    // Five bits a channel, the same for both halves of the block, and the smallest modifier (+2) for every pixel.
    const auto encode = [](std::uint32_t pixel)
    { return u8(pixel >> 16 & 0xf8) + u8(pixel >> 8 & 0xf8) + u8(pixel & 0xf8) + hex("02 00000000"); };
    // The size rounded up to whole blocks comes first, then the real one: a width of 5 is written
    // as 8 and 5.
    return "PKM 10" + big_u16(0) + big_u16((source.width + 3) & ~3) + big_u16((source.height + 3) & ~3) +
           big_u16(source.width) + big_u16(source.height) + blocks(source, encode);
}

std::string pkm_with_alpha(const picture& source)
{
    picture alpha = source;
    // Spreads alpha over the three colours, so 0x80 becomes the grey 0x808080. The second image
    // follows the first with a header of its own.
    for (std::uint32_t& pixel : alpha.pixels)
        pixel = (pixel >> 24) * 0x010101;
    return pkm(source) + pkm(alpha);
}

std::string ktx(int width, int height)
{
    // The content is zeros, and just its length depends on the size: 5 by 4 pixels make two blocks
    // of 8 bytes.
    const std::string pixels = blocks(picture{width, height}, [](std::uint32_t) { return zeros(8); });
    return hex("ab4b5458 203131bb 0d0a1a0a") + u32(0x04030201) + u32(0) + u32(1) + u32(0) + u32(0x8c92) + u32(0x1907) +
           u32(width) + u32(height) + u32(0) + u32(0) + u32(1) + u32(1) + u32(0) + u32(std::ssize(pixels)) + pixels;
}

} // namespace test
