/*
 * Tests bytebuffer, which reads and writes at one shared position, first in memory and then
 * through files. Its three text formats differ in how the end is marked, and reads outside the
 * data give a fallback value.
 */
#include "clib/io/bytebuffer.h"
#include "support/file_roots.h"
#include "support/formats/bytes.h"

#include <gtest/gtest.h>

namespace
{

using clib::as_bytes;
using clib::bytebuffer;
using test::hex;

std::string data_of(bytebuffer& buffer)
{
    return {buffer.get_data(), buffer.get_data() + buffer.get_data_size()};
}

TEST(bytebuffer, writes_numbers_and_three_kinds_of_text_and_reads_them_back)
{
    bytebuffer buffer{4};
    buffer.write_int(1);
    buffer.write_long(-2);
    EXPECT_EQ(buffer.get_capacity(), 8);
    buffer.write_string("a");
    buffer.write_string_ex("ab");
    buffer.write_string_ex("");
    buffer.write_string_old("cd");
    // With its ending zero this text needs 65536 bytes, one more than the 16-bit count can tell,
    // so nothing is written. That count includes the zero, while write_string_old stores neither
    // the zero nor counts it.
    EXPECT_FALSE(buffer.write_string_ex(std::string(65535, 'x').c_str()));
    EXPECT_EQ(data_of(buffer), hex("01000000 feffffff 6100 0300616200 0000 02006364"));

    buffer.set_position(4);
    EXPECT_EQ(buffer.read_long(), -2);
    EXPECT_EQ(buffer.read_string(), "a");
    EXPECT_EQ(buffer.read_string_ex(), "ab");
    EXPECT_EQ(buffer.read_string_ex().data(), nullptr);
    EXPECT_STREQ(buffer.read_string_old(), "cd");
    EXPECT_TRUE(buffer.is_read_end());

    const std::string once = data_of(buffer);
    // The buffer is source and target at once, so the copy has to survive the growth it causes.
    buffer.write_buffer(&buffer);
    EXPECT_EQ(data_of(buffer), once + once);
}

TEST(bytebuffer, reads_and_skips_stay_inside)
{
    bytebuffer buffer{as_bytes(hex("ffffffff 02000000 6162"))};
    // Four times 0x40000000 is 2^32, which wraps to 0 in 32 bits.
    EXPECT_EQ(buffer.read_array(0x40000000), nullptr);
    EXPECT_EQ(data_of(*buffer.read_array(1)), "ab");
    EXPECT_EQ(buffer.read_char(), '0');
    EXPECT_EQ(buffer.read_string().data(), nullptr);

    EXPECT_EQ(buffer.skip(-2, bytebuffer::origin::end), 8);
    // A skip to the very end is refused and the position stays at 8; so is the next one, whose
    // -2^34 bytes would wrap to 0.
    EXPECT_EQ(buffer.skip(0, bytebuffer::origin::end), 8);
    EXPECT_EQ(buffer.skip_double(INT32_MIN, bytebuffer::origin::current), 8);
    // Two bytes are too few for an int, and the failed read does not use them up: read_string
    // still finds ab.
    EXPECT_EQ(buffer.read_int(), 0);
    EXPECT_TRUE(buffer.read_bytes(5).empty());
    EXPECT_EQ(buffer.read_string(), "ab");
    EXPECT_EQ(buffer.skip_short(3, bytebuffer::origin::start), 6);
    // Writes over the last four bytes from position 6 on, so the size becomes 6 + 8.
    buffer.write_double(1.0);
    EXPECT_EQ(buffer.get_data_size(), 14);
    EXPECT_FALSE(buffer.set_position(-1));
}

TEST(bytebuffer, saves_into_a_new_directory_and_loads_from_the_roots_only)
{
    const test::file_roots roots;
    roots.pack({{"packed", "abc"}});
    bytebuffer buffer{as_bytes("record")};
    EXPECT_FALSE(buffer.load_from_file("packed") || buffer.load_from_file("saved"));
    EXPECT_TRUE(buffer.save_to_file("saved"));
    EXPECT_EQ(data_of(*bytebuffer::create("saved")), "record");

    // With capacity but no data the save reports false, although the file is created.
    EXPECT_FALSE(bytebuffer{8}.save_to_file("empty"));
    EXPECT_TRUE(roots.has_stored("empty"));
}

} // namespace
