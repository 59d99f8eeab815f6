/*
 * Feeds short streams and damaged ones to the decompressors and checks the bytes or the failure
 * that comes back. The three entrances treat a given size differently: `decompress` takes it as a
 * limit for zlib, the growing inflater as a mere hint, and the texture formats as the exact length
 * of the result.
 */
#include "clib/compress/compression.h"
#include "support/formats/bytes.h"
#include "support/formats/compressed.h"

#include <gtest/gtest.h>

namespace
{

using namespace clib;
using data::scompress_type;
using test::hex;

// "abc" as one stored block.
const std::string abc_stream = hex("7801 01 0300 fcff 616263 024d0127");

TEST(compression, decompress_picks_the_method_and_holds_zlib_to_the_expected_size)
{
    const std::string abc_lzma = test::lzma("abc");
    // Type 1 is LZMA and succeeds even with an expected size of 0. Type 2 is zlib, where the size
    // may be larger than the three bytes that come out but not smaller, and not beyond INT32_MAX.
    // Type 3 is unknown and fails.
    const struct
    {
        std::string source;
        std::size_t expected_size;
        int type;
        bool succeeds;
    } cases[] = {
        {abc_lzma, 0, 1, true},    {abc_stream, 3, 2, true},  {abc_stream, INT32_MAX, 2, true},
        {abc_stream, 2, 2, false}, {abc_stream, 0, 2, false}, {abc_stream, 1u << 31, 2, false},
        {abc_stream, 3, 3, false}, {"", 3, 2, false},         {"", 3, 1, false},
    };
    for (const auto& [source, expected_size, type, succeeds] : cases)
    {
        byte_vector output;
        EXPECT_EQ(data::decompress(scompress_type(type), as_bytes(source), expected_size, output), succeeds);
        EXPECT_EQ(as_text(output), succeeds ? "abc" : "") << type << ", " << expected_size;
        // One case expects INT32_MAX bytes and gets three, so the buffer must not be reserved by
        // the caller's claim.
        EXPECT_LT(output.capacity(), 100000u);
    }
}

TEST(compression, the_growing_inflater_takes_zlib_and_gzip_and_reports_zlibs_codes)
{
    const std::string body(600 * 1024, 'x');
    byte_vector output;
    for (const std::string& packed : {test::zlib(body), test::gzip(body)})
    {
        // A hint of 1 forces the buffer to grow many times, and the body's own size not at all.
        // The same `output` serves every round, so each call has to replace what the last one
        // left.
        for (const std::size_t hint : {std::size_t{1}, std::size_t{256 * 1024}, body.size()})
        {
            EXPECT_EQ(data::ZlipInflateMemoryWithHint(as_bytes(packed), output, hint), 0);
            EXPECT_TRUE(as_text(output) == body);
            // One missing byte at the end gives zlib's code for a stream that stops too early, -5,
            // and not a shortened success.
            EXPECT_EQ(data::ZlipInflateMemoryWithHint(as_bytes(packed).first(packed.size() - 1), output, hint), -5);
        }
    }
    EXPECT_EQ(data::ZlipInflateMemoryWithHint(as_bytes("not compressed"), output, 16), -3);
    EXPECT_EQ(data::ZlipInflateMemoryWithHint(as_bytes(hex("78bb 00000001")), output, 16), -3) << "preset dictionary";
}

TEST(compression, texture_payloads_must_give_exactly_their_declared_size)
{
    // Twelve bytes are passed over and a size with its lowest byte first follows, so the stream
    // begins at byte 16. The ccz size has its highest byte first: 3 is "03000000" here and
    // "00000003" there.
    const auto minz = [](std::string_view size) { return "twelve bytes" + hex(size) + abc_stream; };
    const auto ccz = [](std::string_view fields) { return "CCZ!" + hex(fields) + abc_stream; };
    for (const std::string& good : {minz("03000000"), test::minz("abc")})
        EXPECT_EQ(as_text(data::inflate_minz(as_bytes(good)).value()), "abc");
    // The field filled with ff is accepted, so its value does not count.
    for (const std::string& good : {ccz("0000 0002 ffffffff 00000003"), test::ccz("abc")})
        EXPECT_EQ(as_text(data::inflate_ccz(as_bytes(good)).value()), "abc");

    // Sizes one too large and one too small are both refused, and so are a stream cut off after
    // nine bytes and a file shorter than the 16 bytes of header.
    for (const std::string& bad : {minz("04000000"), minz("02000000"), minz("00000000"), minz("ffffff7f"),
                                   minz("00000080"), minz("03000000").substr(0, 25), std::string(15, '\0')})
        EXPECT_FALSE(data::inflate_minz(as_bytes(bad)));
    for (const std::string& bad : {ccz("0001 0002 00000000 00000003"), ccz("0000 0003 00000000 00000003"),
                                   ccz("0000 0002 00000000 03000000"), minz("00000003"), std::string{"CCZ!"}})
        EXPECT_FALSE(data::inflate_ccz(as_bytes(bad)));
}

} // namespace
