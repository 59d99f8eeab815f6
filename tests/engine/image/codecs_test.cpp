/*
 * Checks the image decoders against files assembled byte by byte. The helpers at the top build PNG
 * and PVR files, the first test compares decoded pixels with ones worked out by hand, and the
 * other two expect an empty result for truncated files and for headers whose sizes don't fit the
 * data. The decoders share one signature, so each test is a table of function and file run through
 * one loop.
 */
#include "engine/image/codecs.h"
#include "support/formats/bytes.h"
#include "support/formats/compressed.h"
#include "support/formats/files.h"
#include "support/formats/image.h"

#include <gtest/gtest.h>

namespace
{

using namespace test;
using enum engine::pixel_format;
using decoder = std::optional<engine::image> (*)(clib::byte_span);

std::string big_u32(std::uint32_t value)
{
    // PNG stores its numbers with the high byte first, unlike the u16 and u32 fields of the PVR
    // headers below.
    return u8(value >> 24) + u8(value >> 16) + u8(value >> 8) + u8(value);
}

std::string chunk(const std::string& name, const std::string& data)
{
    // The checksum covers the name and the data but not the length in front of them.
    return big_u32(data.size()) + name + data + big_u32(test::crc32(name + data));
}

/// `rows` has a filter byte in front of each.
std::string png_of(int width, int height, int depth, int color_type, const std::string& rows,
                   const std::string& more_chunks = "", bool interlaced = false)
{
    // The extra chunks go before IDAT because a palette and its transparency must be known before
    // the pixels. The u16(0) is two one-byte fields, compression and filter method, so its byte
    // order doesn't matter.
    return hex("89504e47 0d0a1a0a") +
           chunk("IHDR", big_u32(width) + big_u32(height) + u8(depth) + u8(color_type) + u16(0) + u8(interlaced)) +
           more_chunks + chunk("IDAT", zlib(rows)) + chunk("IEND", "");
}

std::string zeros(std::size_t count)
{
    return std::string(count, '\0');
}

std::string pvr3(const std::string& format, int width, int height, const std::string& metadata = "")
{
    // Height comes before width in both PVR headers. The metadata follows the 52 bytes of this
    // header, so a decoder has to skip the stated length to find the pixels.
    return hex("50565203 00000000") + format + zeros(8) + u32(height) + u32(width) + u32(1) + u32(1) + u32(1) + u32(1) +
           u32(std::ssize(metadata)) + metadata;
}

std::string pvr2(int format, int width, int height)
{
    // The first field is the header's own length: five numbers, 24 zero bytes, the tag and the
    // surface count make 52.
    return u32(52) + u32(height) + u32(width) + u32(0) + u32(format) + zeros(24) + "PVR!" + u32(1);
}

// Eight bytes are one 4 by 4 block of DXT1 or ETC1. Sizes round up to whole blocks, so a 3 by 2
// image still needs all of it.
const std::string block = hex("01020304 05060708");

TEST(codecs, give_the_pixels_that_the_bytes_spell)
{
    struct sample
    {
        const char* name;
        decoder decode;
        std::string file;
        engine::pixel_format format;
        int width;
        int height;
        std::string pixels;
    };
    const std::string ktx_start = hex("ab4b5458 203131bb 0d0a1a0a");
    // Alpha in PNG and TGA files is multiplied into the color: ff at alpha 33 becomes 33. In the
    // palette sample the row byte 40 is binary 01000000, so the first pixel takes entry 0, red at
    // alpha 80, and the second takes entry 1. In the TGA with runs, 82 repeats a pixel three
    // times, past the end of the first row, and as rows fill from the right the last pixel lands
    // at the left of the second row.
    const std::vector<sample> samples{
        {"palette with alpha", engine::decode_png,
         png_of(2, 1, 1, 3, hex("00 40"), chunk("PLTE", hex("ff0000 0000ff")) + chunk("tRNS", hex("80"))), rgba8888, 2,
         1, hex("80000080 0000ffff")},
        {"gray, whatever its gamma", engine::decode_png,
         png_of(1, 1, 8, 0, hex("00 40"), chunk("gAMA", big_u32(100000))), rgb888, 1, 1, hex("404040")},
        {"gray with alpha", engine::decode_png, png_of(1, 1, 8, 4, hex("00 ff33")), rgba8888, 1, 1, hex("33333333")},
        {"16 bits", engine::decode_png, png_of(1, 1, 16, 2, hex("00 ffff 8080 0000")), rgb888, 1, 1, hex("ff8000")},
        {"interlaced", engine::decode_png, png_of(2, 2, 8, 0, hex("0001 0002 000304"), "", true), rgb888, 2, 2,
         hex("010101 020202 030303 040404")},
        {"bottom up, with an id", engine::decode_tga, hex("010002 0000000000 00000000 0100 0200 1800 77 010203 040506"),
         rgb888, 1, 2, hex("060504 030201")},
        {"runs, top down and mirrored", engine::decode_tga,
         hex("00000a 0000000000 00000000 0200 0200 2038 82 010203ff 00 ffffff80"), rgba8888, 2, 2,
         hex("030201ff 030201ff 80808080 030201ff")},
        {"BGRA after metadata", engine::decode_pvr, pvr3("bgra" + hex("08080808"), 1, 1, "odd") + hex("01020304"),
         rgba8888, 1, 1, hex("03020104")},
        {"565", engine::decode_pvr, pvr3(hex("72676200 05060500"), 1, 2, "x") + hex("00f8 1f00"), rgb565, 1, 2,
         hex("00f8 1f00")},
        {"small PVRTC", engine::decode_pvr, pvr3(u64(3), 4, 4) + zeros(32) + "mipmaps", pvrtc4, 4, 4, zeros(32)},
        {"old 4444", engine::decode_pvr, pvr2(0x8010, 2, 1) + hex("0ff0 f00f"), rgba4444, 2, 1, hex("0ff0 f00f")},
        {"old PVRTC", engine::decode_pvr, pvr2(0x18, 32, 8) + zeros(64), pvrtc2, 32, 8, zeros(64)},
        {"DXT1", engine::decode_dds,
         "DDS " + hex("7c000000 07100800 02000000 03000000") + zeros(64) + "DXT1" + zeros(40) + block, dxt1, 3, 2,
         block},
        {"ETC1", engine::decode_pkm, "PKM 10" + hex("0000 0004 0004 0003 0002") + block, etc1, 3, 2, block},
        {"big-endian, with keys", engine::decode_ktx,
         ktx_start + hex("04030201") + zeros(12) + hex("000087ee 00001908 00000004 00000002") + zeros(16) +
             hex("00000004") + "keys" + hex("00000010") + block + block,
         atc_interpolated_alpha, 4, 2, block + block},
    };
    for (const sample& expected : samples)
    {
        SCOPED_TRACE(expected.name);
        const std::optional<engine::image> image = expected.decode(clib::as_bytes(expected.file));
        // Stops the test here, since the lines below read the image.
        ASSERT_TRUE(image);
        EXPECT_EQ(std::tuple(image->format, image->width, image->height),
                  std::tuple(expected.format, expected.width, expected.height));
        EXPECT_EQ(clib::as_text(image->pixels), expected.pixels);
    }
}

TEST(codecs, refuse_every_file_that_is_cut_short)
{
    // IEND has no data, so it is 4 bytes of length, 4 of name and 4 of checksum. It is left off
    // because a PNG decodes without it, and cuts inside it would not be refused.
    constexpr std::size_t png_trailer = 12;
    const picture source = quadrants(8, 8);
    const std::string whole_png = png(source);
    for (const auto& [decode, file] : std::vector<std::pair<decoder, std::string>>{
             {engine::decode_png, whole_png.substr(0, whole_png.size() - png_trailer)},
             {engine::decode_jpeg, jpeg(source)},
             {engine::decode_tga, tga(source)},
             {engine::decode_pvr, pvr(source, 2)},
             {engine::decode_pvr, pvr(source, 3)},
             {engine::decode_dds, dds(source)},
             {engine::decode_pkm, pkm(source)},
             {engine::decode_ktx, ktx(8, 8)}})
    {
        EXPECT_TRUE(decode(clib::as_bytes(file))) << file.substr(0, 4);
        // Starts with an empty file and stops three bytes short of the whole one. Adding 2 to the
        // length rather than taking it from the size keeps the unsigned arithmetic from wrapping.
        for (std::size_t length = 0; length + 2 < file.size(); ++length) // a JPEG can do without its end mark
            EXPECT_FALSE(decode(clib::as_bytes(file.substr(0, length)))) << file.substr(0, 4) << " at " << length;
    }
}

TEST(codecs, refuse_sizes_that_the_file_cannot_back)
{
    const picture source = quadrants(8, 8);
    // The row of 20000 one-bit pixels is complete, 2500 bytes and a filter byte, so its width
    // alone must get it refused. The wide PVR needs 0x40000000 * 4 * 4 bytes, which is 0 in 32
    // bits and would seem to fit. The last two put a second PKM behind the first, one of another
    // size and one cut off 4 bytes after its 16-byte header.
    for (const auto& [decode, file] : std::vector<std::pair<decoder, std::string>>{
             {engine::decode_png, png_of(16000, 16000, 8, 6, zeros(100))},
             {engine::decode_png, png_of(20000, 1, 1, 0, zeros(2501))},
             {engine::decode_tga, hex("00000a 0000000000 00000000 0040 0040 2008 ff 00000000")},
             {engine::decode_pvr, pvr3("rgba" + hex("08080808"), 0x40000000, 4) + block},
             {engine::decode_pvr, pvr2(0x12, 0, 0)},
             {engine::decode_pkm, pkm(source) + pkm(picture{4, 4})},
             {engine::decode_pkm, pkm(source) + pkm(source).substr(0, 20)}})
        EXPECT_FALSE(decode(clib::as_bytes(file))) << file.substr(0, 4);
}

} // namespace
