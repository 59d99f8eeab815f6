/*
 * Tests the binary streams over memory and files. Numbers are stored lowest byte first in a fixed
 * width, and a string follows a 16-bit count. The input streams share one interface and must
 * refuse bad reads in the same way, without moving. The remaining tests cover what differs between
 * them: who owns the bytes, how buffers grow, and which files can be opened.
 */
#include "clib/io/file_stream.h"
#include "clib/io/sbuff.h"
#include "support/file_roots.h"
#include "support/formats/bytes.h"

#include <gtest/gtest.h>

namespace
{

using clib::as_bytes;
using clib::as_text;
using test::hex;

TEST(stream, writes_each_primitive_in_its_width_and_reads_it_back)
{
    void* const address = reinterpret_cast<void*>(0x1122334455667788);
    clib::smem_stream stream;
    stream.write_bool(true);
    stream.write_char(-2);
    stream.write_short(-3);
    stream.write_uint(0x01020304);
    stream.write_long(-1);
    stream.write_point(address);
    stream.write_float(1.0f);
    stream.write_string("ab");
    stream.write_string("");
    EXPECT_EQ(as_text(stream.written()),
              hex("01 fe fdff 04030201 ffffffffffffffff 8877665544332211 0000803f 0200 6162 0000"));

    bool flag = false;
    std::int32_t number = 0;
    void* pointer = nullptr;
    std::string text = "kept ";
    // The skip of 7 passes the char, short and uint, the skip of 4 the float. read_long takes all
    // eight bytes even for a 32-bit target, or the pointer after it would be misread. read_string
    // appends to what the text already holds.
    EXPECT_TRUE(stream.read_bool(flag) && stream.skip_point(7) && stream.read_long(number) &&
                stream.read_point(pointer) && stream.skip_point(4) && stream.read_string(text) &&
                stream.read_string(text));
    EXPECT_TRUE(flag);
    EXPECT_EQ(pointer, address);
    EXPECT_EQ(text, "kept ab");
    EXPECT_FALSE(stream.read_int(number));
    EXPECT_EQ(number, -1);
}

TEST(stream, counts_strings_modulo_65536_and_ends_them_at_a_zero)
{
    clib::sbuff buffer;
    buffer.write_string(std::string(70000, 'x'));
    // 70000 - 65536 is 4464, and just that many characters are stored, so count and content agree.
    EXPECT_EQ(buffer.avaible(), 2u + 4464);
    buffer.write_string(std::string_view{"a\0b", 3});
    buffer.write_span(as_bytes(hex("0a00 6162636465")));

    EXPECT_EQ(buffer.sread_string().size(), 4464u);
    // The text ends at its zero byte, but all three counted bytes are consumed, which leaves the
    // next read at the right place.
    EXPECT_EQ(buffer.sread_string(), "a");
    EXPECT_EQ(buffer.sread_string(), "");
    EXPECT_EQ(buffer.avaible(), 5u) << "a short text consumes only its count";
}

TEST(stream, every_input_stream_refuses_empty_and_overlong_reads_and_seeks)
{
    const test::file_roots roots;
    roots.ship("data.bin", "abcdef");
    clib::simem_stream memory{as_bytes("abcdef")};
    clib::smem_stream read_write{as_bytes("abcdef")};
    clib::sifstream file;
    clib::sifmem_stream copied_file;
    ASSERT_TRUE(file.open("data.bin") && copied_file.open("data.bin"));

    for (clib::sistream* stream : std::initializer_list<clib::sistream*>{&memory, &read_write, &file, &copied_file})
    {
        char read[8] = {};
        EXPECT_TRUE(stream->skip_point(2));
        // Four bytes are left here, so 5 is one too many.
        EXPECT_FALSE(stream->read_bytes(read, 0) || stream->read_bytes(read, 5) || stream->read_bytes(nullptr, 1));
        // SIZE_MAX + 2 would wrap to 1, a valid offset, so the sum must not be trusted.
        EXPECT_FALSE(stream->get_bytes(5) || stream->skip_point(5) || stream->skip_point(SIZE_MAX, 2));
        EXPECT_EQ(stream->get_current_offset(), 2u);
        EXPECT_TRUE(stream->skip_point(1, 2) && stream->read_bytes(read, 3));
        EXPECT_STREQ(read, "def");
        EXPECT_EQ(stream->avaible(), 0u);
    }
}

TEST(simem_stream, borrows_or_owns_and_a_copy_starts_over)
{
    std::string source = "abcd";
    clib::simem_stream borrowed{as_bytes(source)};
    const clib::simem_stream owned{as_bytes(source), true};
    borrowed.skip_point(2);
    // The copy has its own bytes, which the change to source below does not reach, and begins at
    // offset 0 although borrowed stands at 2.
    const clib::simem_stream copy = borrowed;
    source[3] = 'X';
    // Clearing a borrowed stream releases nothing and keeps the position. After reset the stream
    // has bytes of its own, and clear empties it.
    borrowed.clear();
    EXPECT_EQ(as_text(borrowed.unread()), "cX");
    EXPECT_EQ(as_text(owned.unread()), "abcd");
    EXPECT_EQ(as_text(copy.unread()), "abcd");

    borrowed.reset(3);
    EXPECT_EQ(as_text(borrowed.unread()), hex("000000"));
    borrowed.clear();
    EXPECT_EQ(borrowed.avaible(), 0u);
}

TEST(memory_stream, grows_in_steps_and_can_append_itself)
{
    const std::string filler(2000, 'x');
    clib::smem_stream read_write;
    read_write.write_bytes(filler.data(), 10);
    EXPECT_EQ(read_write.room().size(), 246u);
    read_write.write_bytes(filler.data(), 300);
    // The new capacity equals the 246 bytes of old room plus 512; further down, 3071 equals 1023
    // plus 2048.
    EXPECT_EQ(read_write.room().size(), 758u - 310);
    // Skipping past the capacity stops at its end.
    read_write.skip_write(10000);
    EXPECT_EQ(read_write.avaible(), 758u);
    read_write.skip_point(700);
    // Discards the content and both positions and leaves 16 zeroed bytes to write to.
    read_write.resize(16);
    EXPECT_EQ(read_write.avaible(), 0u);
    EXPECT_EQ(as_text(read_write.room()), std::string(16, '\0'));

    clib::somem_stream output;
    output.write_uchar('x');
    EXPECT_EQ(output.get_capacity(), 1024u);
    output.write_span(as_bytes(filler));
    EXPECT_EQ(output.get_capacity(), 3071u);
    EXPECT_EQ(as_text((output + output).written()), std::string(4002, 'x'));

    // A size that cannot be met fails and also gives up the buffer, so what was written is gone.
    EXPECT_FALSE(output.check_size(SIZE_MAX));
    EXPECT_EQ(output.get_capacity(), 0u);
}

TEST(file_stream, sees_the_roots_but_not_the_pack_and_writes_only_over_existing_files)
{
    const test::file_roots roots;
    roots.pack({{"packed", "abc"}});
    roots.store("saved", "a longer old text");
    EXPECT_FALSE(clib::sifstream{}.open("packed") || clib::sifmem_stream{}.open("packed"));

    clib::sofstream output;
    EXPECT_FALSE(output.open("packed") || output.open("missing") || output.write_int(1));
    ASSERT_TRUE(output.open("saved"));
    clib::sifstream input;
    // Opening for output has already emptied the file, before anything is written.
    EXPECT_TRUE(input.open("saved") && input.avaible() == 0);
    output.write_string("new");
    output.close();
    EXPECT_EQ(roots.stored("saved"), hex("0300") + "new");
    EXPECT_TRUE(input.open("saved") && input.avaible() == 5);
}

} // namespace
