/*
 * Checks the 44-byte header in front of wrapped files, the word-wise scrambling of bodies, and
 * file_body, which strips the header or falls back to the whole file. The wrapped samples come
 * from the support writers, and damaged ones are made by overwriting single fields.
 */
#include "clib/file/file_header.h"
#include "clib/io/memory_stream.h"
#include "clib/math/scramble.h"
#include "support/formats/bytes.h"
#include "support/formats/files.h"

#include <gtest/gtest.h>

namespace
{

using namespace clib;
using file_util::file_body;
using file_util::file_type;
using test::hex;

TEST(file_header, writes_its_defaults_and_what_it_read)
{
    file_util::file_header header;
    somem_stream fresh;
    header.serial(fresh);
    EXPECT_EQ(as_text(fresh.written()), hex("2c00 0100 00000000 06 00 0000") + std::string(32, '\0'));

    const std::string stored = hex("3000 0200 04030201 11 02 aabb") + "0123456789abcdefFEDCBA9876543210";
    // One byte short of the 44 that a header takes.
    EXPECT_FALSE(header.unserial(as_bytes(stored).first(43)));
    EXPECT_TRUE(header.unserial(as_bytes(stored)));
    EXPECT_EQ(header.body_size, 0x01020304u);
    EXPECT_EQ(header.type, file_type::etc1_compressed);
    somem_stream again;
    header.serial(again);
    EXPECT_EQ(as_text(again.written()), stored);
}

TEST(scramble, inverts_all_but_each_fourth_word_and_leaves_the_tail)
{
    // Zero data lets the key show through: words 0 and 4 come out as the first key word, the
    // others as the complement of theirs, and the last two bytes stay as they are. The key of 3
    // bytes used first must change nothing.
    const std::string key = hex("01020304 10000000 20000000 30000000");
    const std::string scrambled = hex("01020304 efffffff dfffffff cfffffff 01020304 efffffff 0000");
    byte_vector data(scrambled.size());
    math::nor_process(data, as_bytes(key).first(3));
    math::nor_process(data, as_bytes(key));
    EXPECT_EQ(as_text(data), scrambled);
    EXPECT_EQ(test::headed_scrambled(3, std::string(data.size(), '\0'), key).substr(44), scrambled);
}

TEST(file_body, is_the_body_of_a_valid_wrapper_and_else_the_whole_file)
{
    const std::string body = "print('a script of some length')\n";
    const std::string plain = test::headed(test::file_kind::script, body);
    const auto patched = [&](std::size_t offset, const std::string& bytes)
    { return std::string{plain}.replace(offset, bytes.size(), bytes); };

    // The body begins where the first field says, here at 48, and not at a fixed 44.
    const std::string longer_header = patched(0, test::u16(48)).insert(44, "more");
    for (const std::string& file : {plain, test::headed_scrambled(test::file_kind::script, body), longer_header})
    {
        const file_body unwrapped{as_bytes(file), file_type::script};
        EXPECT_TRUE(unwrapped.was_wrapped());
        EXPECT_EQ(as_text(unwrapped.bytes()), body);
    }

    // The sizes must add up to the file exactly, without wrapping: for these 77 bytes the header
    // claims 78 and the body 0xffffffff, whose sum is 77 in 32 bits.
    const std::string header_beyond_the_end = patched(0, test::u16(plain.size() + 1) + test::u16(1) + test::u32(-1));
    for (const std::string& file : {body, plain + "x", patched(2, test::u16(2)), patched(8, test::u8(2)),
                                    test::headed(test::file_kind::script, ""), header_beyond_the_end})
    {
        const file_body unwrapped{as_bytes(file), file_type::script};
        EXPECT_FALSE(unwrapped.was_wrapped());
        EXPECT_EQ(as_text(unwrapped.bytes()), file);
    }
}

} // namespace
