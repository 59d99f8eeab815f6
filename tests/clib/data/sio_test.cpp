/*
 * Pins the byte format of sio_data and the behaviour of the containers, lazy readers and writers
 * built on it. The helpers encode and decode pass a value through memory streams and turn failure
 * into an empty optional, so a test can compare hex strings or check for nothing. The first test
 * also holds the writers of test::tagged against the same hex, and later tests build their input
 * and expectations with them. A tag byte carries the type in its high half and, for integers up to
 * four bytes, a mask of the nonzero bytes in its low half.
 */
#include "clib/data/field_record.h"
#include "clib/data/sio_buffers.h"
#include "clib/data/sio_streaming.h"
#include "clib/io/file_stream.h"
#include "support/file_roots.h"
#include "support/formats/bytes.h"
#include "support/formats/tagged.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace
{

using namespace clib;
using test::hex;
namespace tagged = test::tagged;

std::optional<std::string> encode(const sio_data& value)
{
    smem_stream packet; // refuses writes of no bytes, which must not fail an empty string or container
    return value.serializ(&packet) ? std::optional{std::string{as_text(packet.written())}} : std::nullopt;
}

// Succeeds only when the value takes up the whole input, so leftover bytes fail a decode just as a
// cut does.
std::optional<sio_data> decode(const std::string& bytes)
{
    simem_stream stream{as_bytes(bytes)};
    sio_data value;
    return value.unserializ(&stream) && stream.avaible() == 0 ? std::optional{value} : std::nullopt;
}

// Wraps the number 1 in lists from the inside out: depth 0 gives the bare 5101, depth 1 gives d0
// 6102 6101 5101.
std::string nested_lists(int depth)
{
    std::string bytes = tagged::int32(1);
    while (depth-- > 0)
        bytes = tagged::list({bytes});
    return bytes;
}

TEST(sio_data, has_the_documented_encodings_and_no_cut_one_decodes)
{
    const auto five = sio_list::create();
    five->push(5);
    const auto one_pair = sdata_map::create();
    one_pair->write(1u, "a");
    const std::string long_text(300, 'x');

    // An integer stores just its nonzero bytes, lowest first: 0x120034 has the bytes 34 00 12 00,
    // so the mask is 0101 and the encoding 65 3412. Eight-byte integers and pointers keep the mask
    // in a byte of its own, as in e0 21 087f, where bits 0 and 5 place 08 and 7f. A text masks its
    // length in the same way. A container starts with body size and count: in one_pair the size 5
    // covers the key 6101 and the value a10161.
    const struct
    {
        sio_data value;
        std::string bytes;
        std::string by_test_writer;
    } cases[] = {
        {{}, hex("00"), tagged::boolean(false)},
        {true, hex("01"), tagged::boolean(true)},
        {std::int8_t{-1}, hex("11 ff"), tagged::int8(-1)},
        {std::uint8_t{0}, hex("20"), tagged::uint8(0)},
        {std::int16_t{-256}, hex("32 ff"), tagged::int16(-256)},
        {std::uint16_t{0x1234}, hex("43 3412"), tagged::uint16(0x1234)},
        {0, hex("50"), tagged::int32(0)},
        {-1, hex("5f ffffffff"), tagged::int32(-1)},
        {0x120034u, hex("65 3412"), tagged::uint32(0x120034)},
        {1.0f, hex("70 0000803f"), tagged::float32(1)},
        {0.0, hex("80 0000000000000000"), tagged::float64(0)},
        {1LL << 32, hex("90 10 01"), tagged::int64(1LL << 32)},
        {UINT64_MAX, hex("90 ff ffffffffffffffff"), tagged::int64(-1)},
        {reinterpret_cast<void*>(0x7f0000000008), hex("e0 21 087f"), tagged::pointer(0x7f0000000008)},
        {"", hex("a0"), tagged::text("")},
        {long_text, hex("a3 2c01") + long_text, tagged::text(long_text)},
        {{"a\0b", 3}, hex("b1 03 610062"), tagged::bytes({"a\0b", 3})},
        {{"", 0}, hex("b0"), tagged::bytes("")},
        {sdata_map::create().get(), hex("c0 60 60"), tagged::map({})},
        {one_pair.get(), hex("c0 6105 6101 6101 a10161"), tagged::record({{1, tagged::text("a")}})},
        {five.get(), hex("d0 6102 6101 5105"), tagged::list({tagged::int32(5)})},
    };
    for (const auto& [value, bytes, by_test_writer] : cases)
    {
        SCOPED_TRACE(testing::PrintToString(bytes));
        EXPECT_EQ(encode(value), bytes);
        EXPECT_EQ(by_test_writer, bytes);
        EXPECT_EQ(encode(decode(bytes).value()), bytes);
        for (std::size_t size = 0; size < bytes.size(); ++size)
            EXPECT_FALSE(decode(bytes.substr(0, size)));
    }
}

TEST(sio_data, decodes_what_no_writer_of_ours_makes)
{
    // Several spellings decode to one value, and encoding again gives the plain one. The mask of
    // 5a is 1010, which puts 01 into byte 1 and 02 into byte 3. In the last row the body size 3 is
    // a uint8 and the count 1 an int64; the element takes one byte, eeee is skipped, and the new
    // size is 1.
    const std::pair<const char*, const char*> cases[] = {
        {"0e", "00"},                                    // spare mask bits
        {"3d 07", "31 07"},                              //
        {"7f 0000803f", "70 0000803f"},                  //
        {"5a 0102", "5a 0102"},                          // zero bytes in the middle
        {"f0 80 01", "f0 80 01"},                        // no constructor gives this tag
        {"a1 03 610062", "a1 03 610062"},                // a zero byte in a text
        {"d0 2103 90 01 01 01 eeee", "d0 6101 6101 01"}, // any integers as size and count; spare body bytes
    };
    for (const auto& [odd, plain] : cases)
        EXPECT_EQ(encode(decode(hex(odd)).value()), hex(plain)) << odd;

    // NaN does not equal itself, so it cannot serve as a key: the entry is dropped while the
    // decode as a whole succeeds.
    const std::string nan_key = tagged::map({{tagged::float64(NAN), tagged::int32(1)}});
    EXPECT_EQ(decode(nan_key).value().get_map()->get_size(), 0u);
}

TEST(sio_data, refuses_hostile_sizes_and_depths)
{
    // The first five claim more than they hold, such as a map body of 10 bytes with 4 present, or
    // 3 elements in a body of 2 bytes. The last two nest too deeply and must be refused before the
    // stack runs out.
    for (const std::string& bytes :
         {hex("af ffffffff 61"), hex("bf ffffffff"), hex("c0 610a 6101 50505050"), hex("d0 6102 6103 5050"),
          hex("d0 60 6f ffffffff"), nested_lists(201), std::string(1000000, '\xc0')})
        EXPECT_FALSE(decode(bytes));

    const sio_data deepest = decode(nested_lists(200)).value();
    EXPECT_EQ(encode(deepest), nested_lists(200));
    // The writer stops at the same limit as the reader: one more list around the deepest makes
    // 201.
    const auto deeper = sio_list::create();
    deeper->push(deepest);
    EXPECT_FALSE(encode(deeper.get()));
}

TEST(sio_data, reports_failed_writes_and_dropped_entries)
{
    sofstream closed;
    EXPECT_FALSE(sio_data{7}.serializ(&closed));

    // A map value without a map cannot be written, and the list ends there, so the 2 behind it is
    // lost too. Size 2 and count 1 still match the 5101 that went out, which leaves the false
    // result as the sign of the loss.
    const sio_data without_payload{static_cast<sdata_map*>(nullptr)};
    const auto list = sio_list::create();
    for (const sio_data& element : {sio_data{1}, without_payload, sio_data{2}})
        list->push(element);
    somem_stream output;
    EXPECT_FALSE(list->serializ(&output));
    EXPECT_EQ(as_text(output.written()), hex("6102 6101 5101"));
}

TEST(sio_data, compares_texts_by_content_and_containers_by_identity)
{
    // Comparison stops at the first zero byte, although encoding keeps all three. The hash has to
    // stop there too, or equal texts would land in different buckets.
    EXPECT_TRUE(sio_data{"a"} == decode(hex("a1 03 610062")).value());
    EXPECT_EQ(hash_value(sio_data{"a"}), hash_value(decode(hex("a1 03 610062")).value()));
    EXPECT_EQ(hash_value(sio_data{0.0}), hash_value(sio_data{-0.0}));
    EXPECT_FALSE(sio_data{1} == sio_data{1u});
    EXPECT_FALSE(sio_data{reinterpret_cast<void*>(1LL << 32)} == sio_data{static_cast<void*>(nullptr)});

    // The value must hold a reference of its own, because the one returned by create ends with
    // this statement.
    const sio_data map = sdata_map::create().get();
    EXPECT_TRUE(map == sio_data{map});
    EXPECT_FALSE(map == sio_data{sdata_map::create().get()});

    // The int32 -1 is compared as 0xffffffff, that is 4294967295, and so sorts after 1.
    EXPECT_TRUE(sio_data{1} < sio_data{-1}) << "narrow numbers are not sign-extended";
    EXPECT_TRUE(sio_data{-1LL} < sio_data{1LL} && sio_data{-1.0f} < sio_data{0.5f} && sio_data{"ab"} < sio_data{"b"});
}

TEST(sio_containers, typed_reads_take_low_bytes_without_converting)
{
    sdata_map map;
    map.write("n", 1);
    // Replaces the 1 under the same key. Read as a float these bits are about 1.0000002, and the
    // low 16 bits are 2.
    map.write("n", 0x3f800002);
    map.write("text", "hello");
    EXPECT_EQ(map.get_size(), 2u);

    float real = 0;
    std::int16_t narrow = 0;
    // Starts at 7 to show that reading a text into a number succeeds and stores 0.
    std::int64_t wide = 7;
    string text;
    EXPECT_TRUE(map.read("n", real) && map.read("n", narrow) && map.read("text", wide) && map.read("text", text));
    EXPECT_FALSE(map.read("missing", narrow));
    EXPECT_NEAR(real, 1.0f, 1e-6);
    EXPECT_EQ(narrow, 2);
    EXPECT_EQ(wide, 0);
    EXPECT_EQ(text, "hello");

    sio_list list;
    list.push(2);
    // An index inside the list inserts before that element and one past the end appends: 2 becomes
    // 1 2, then 1 2 3.
    list.wite(0, 1);
    list.wite(7, 3);
    EXPECT_EQ(encode(&list), tagged::list({tagged::int32(1), tagged::int32(2), tagged::int32(3)}));
    EXPECT_FALSE(list.read(3, narrow));
}

TEST(sio_containers, only_integer_keys_name_fields)
{
    const std::pair<std::string, std::optional<std::uint32_t>> keys[]{
        {tagged::int8(-1), std::nullopt},
        {tagged::uint8(255), 255},
        {tagged::int16(-2), std::nullopt},
        {tagged::uint16(65534), 65534},
        {tagged::int32(7), 7},
        {tagged::uint32(4294967295), 4294967295},
        {tagged::int64(1LL << 32), std::nullopt},
        {tagged::uint64(9), 9},
        {tagged::boolean(true), std::nullopt},
        {tagged::float32(0), std::nullopt},
        {tagged::float64(1), std::nullopt},
        {tagged::pointer(1), std::nullopt},
        {tagged::text("1"), std::nullopt},
        {tagged::list({}), std::nullopt},
    };
    for (const auto& [key, field] : keys)
    {
        EXPECT_EQ(field_number(*decode(key)), field) << testing::PrintToString(key);
        const std::optional<sio_data> map = decode(tagged::map({{key, tagged::text("found")}}));
        // Keys without a field number are looked up as 0, which must not match the float 0 either.
        // The result points into the map, so the map has to outlive it.
        const sio_data* found = find_field(*map->get_map(), field.value_or(0));
        EXPECT_EQ(found ? found->get_string() : std::string_view{}, field ? "found" : "");
    }
}

TEST(sio_containers, an_slist_holds_its_objects_until_disposed)
{
    const auto bytes = sio_bytearray::create(4u, std::uint8_t{9});
    slist list;
    EXPECT_TRUE(list.push(bytes.get()));
    EXPECT_EQ(list[0], bytes.get());
    EXPECT_EQ(list.get(1), nullptr);
    EXPECT_EQ(bytes->get_ref_count(), 2);
    list.dispose();
    EXPECT_EQ(bytes->get_ref_count(), 1);
    // Index 3 is the last byte, a 9; index 4 lies past the end and reads as 0.
    EXPECT_EQ((*bytes)[3] + (*bytes)[4], 9);
}

TEST(sio_streaming, readers_decode_an_entry_a_call_from_memory_and_from_files)
{
    // The tag 5f promises four bytes, but the inner list ends right after it.
    const std::string bytes =
        tagged::record({{1, tagged::list({tagged::text("a"), hex("5f")})}, {2, tagged::int32(7)}});
    const test::file_roots roots;
    roots.ship("record", bytes);
    simem_stream memory{as_bytes(bytes)};
    sifstream file;
    file.open("record");

    for (sistream* stream : std::initializer_list<sistream*>{&memory, &file})
    {
        sio_data_buf record, key, value, element;
        ASSERT_TRUE(record.unserializ(stream)) << "the cut number inside is not looked at yet";
        EXPECT_EQ(record.get_list_reader(), nullptr);
        ASSERT_TRUE(record.get_map_reader()->next(key, value));
        EXPECT_TRUE(value.get_list_reader()->next(element));
        EXPECT_STREQ(element.get_string(), "a");
        EXPECT_FALSE(value.get_list_reader()->next(element));

        // The failed read inside the first value leaves the outer reader in place, so it goes on
        // with the entry behind that value.
        EXPECT_TRUE(record.get_map_reader()->next(key, value));
        EXPECT_EQ(std::pair(key.as<int>(), value.as<int>()), std::pair(2, 7));
        EXPECT_FALSE(record.get_map_reader()->next(key, value) || record.get_map_reader()->next(key, value));
    }
}

TEST(sio_streaming, writers_keep_the_order_and_take_back_an_entry_that_fails)
{
    const auto list = sio_list_writer::create();
    list->push("a");
    const auto map = sdata_map_writer::create();
    map->write(2u, list.get());
    // The key 3 must not stay behind when its value fails, or the entries after it would be
    // misread. The result holds 2 before 1, in the order of the calls rather than of the keys.
    EXPECT_FALSE(map->write(3u, static_cast<sio_list*>(nullptr)));
    map->write(1u, true);
    EXPECT_EQ(encode(map.get()), tagged::record({{2, tagged::list({tagged::text("a")})}, {1, tagged::boolean(true)}}));
}

} // namespace
