/*
 * Packs and unpacks LZMA data in memory and through files, and checks both the results and the
 * refusals. The inputs are generated text, a block of zeros and a fixed stream with an end mark;
 * damaged variants are cut or patched from good ones.
 */
#include "Lzma/lzma_compress.h"
#include "support/formats/bytes.h"
#include "support/formats/compressed.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace
{

using clib::as_bytes;
using clib::as_text;
using test::hex;

/// "abc" from another encoder, with an unknown size and an end mark.
const std::string marked_abc = hex("5d00008000ffffffffffffffff00309888a44a8e9ffff6638000");

std::string numbered_lines(int count)
{
    std::string text;
    for (int line = 0; line < count; ++line)
        text += std::to_string(line * 7919 % 100003) + '\n';
    return text;
}

std::string with_size(std::string packed, std::uint64_t size)
{
    // The header has one byte of properties and four of dictionary size, so the eight bytes of the
    // unpacked size start at 5. The string came by value, and the caller's copy stays as it was.
    return packed.replace(5, 8, test::u64(size));
}

TEST(lzma, memory_round_trips_and_only_shrinking_data_encodes)
{
    // The zeros pack as tightly as anything can, which the check of the declared size must allow.
    for (const std::string& text : {numbered_lines(1000), std::string(4 << 20, '\0')})
    {
        clib::byte_vector packed, unpacked;
        ASSERT_EQ(LzmaCompress::LzmaMemEncode(as_bytes(text), packed), 0);
        // The dictionary size is little-endian, so 00000001 means 16 MiB.
        EXPECT_EQ(as_text(packed).substr(0, 13), hex("5d 00000001") + test::u64(text.size()));
        EXPECT_EQ(LzmaCompress::LzmaMemDecode(packed, unpacked), 0);
        EXPECT_TRUE(as_text(unpacked) == text);
    }

    clib::byte_vector packed;
    // Three bytes cannot shrink below a header of 13, so the encoder refuses and leaves the output
    // empty.
    EXPECT_EQ(LzmaCompress::LzmaMemEncode(as_bytes("abc"), packed), 7);
    EXPECT_TRUE(packed.empty());
}

TEST(lzma, files_round_trip_across_buffers_and_may_end_with_a_mark)
{
    const test::temp_folder folder;
    const std::string packed = folder.path("packed");
    const std::string unpacked = folder.path("unpacked");
    for (const std::string& text : {numbered_lines(60000), std::string{}})
    {
        // Unlike the memory form with its "abc", the file form also accepts a text that does not
        // shrink, here the empty one.
        EXPECT_EQ(LzmaCompress::LzmaFileEncode(folder.write("text", text).c_str(), packed.c_str()), 0);
        EXPECT_EQ(LzmaCompress::LzmaFileDecode(packed.c_str(), unpacked.c_str()), 0);
        EXPECT_TRUE(folder.read("unpacked") == text);
    }

    EXPECT_EQ(LzmaCompress::LzmaFileDecode(folder.write("packed", marked_abc).c_str(), unpacked.c_str()), 0);
    EXPECT_EQ(folder.read("unpacked"), "abc");
    EXPECT_EQ(LzmaCompress::LzmaFileDecode(folder.path("missing").c_str(), unpacked.c_str()), LzmaCompress::refused);
    // Five bytes end before the header is complete, which gives another result than a missing
    // file.
    EXPECT_EQ(LzmaCompress::LzmaFileDecode(folder.write("packed", "short").c_str(), unpacked.c_str()), 6);
}

TEST(lzma, both_forms_fail_unless_the_declared_size_comes_out)
{
    const test::temp_folder folder;
    const std::string good = test::lzma(numbered_lines(1000));
    // In order: half a stream, a bare header, a properties byte above the valid 224, two sizes far
    // beyond the content, a size of 4 for the 3 bytes of "abc", and a stream cut before its end
    // mark is complete.
    for (const std::string& bad :
         {good.substr(0, good.size() / 2), good.substr(0, 13), '\xff' + good.substr(1), with_size(good, INT32_MAX),
          with_size(good, 1u << 31), with_size(marked_abc, 4), marked_abc.substr(0, marked_abc.size() - 4)})
    {
        clib::byte_vector output;
        EXPECT_NE(LzmaCompress::LzmaMemDecode(as_bytes(bad), output), 0);
        // The real text has at most 6000 bytes, so a large capacity would mean that the declared 2
        // GiB had been reserved in advance.
        EXPECT_LT(output.capacity(), 100000u);
        EXPECT_NE(LzmaCompress::LzmaFileDecode(folder.write("bad", bad).c_str(), folder.path("out").c_str()), 0);
    }
}

} // namespace
