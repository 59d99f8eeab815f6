#include "clib/math/hash.h"
#include "clib/math/numbers.h"
#include "clib/math/text_scan.h"
#include "support/formats/bytes.h"

#include <gmock/gmock.h>

#include <set>

namespace
{

using namespace clib;

TEST(hash, gives_the_standard_digests_in_every_shape)
{
    string text = "untouched";
    EXPECT_FALSE(math::md5({}, text) || math::md5_byte({}));
    EXPECT_EQ(text, "untouched");
    EXPECT_TRUE(math::md5(as_bytes("abc"), text));
    EXPECT_EQ(text, "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(as_text(*math::md5_byte(as_bytes("abc"))), test::hex(text));
    EXPECT_EQ(math::name_digest("abc"), (math::md5long{0xb04fd23c98500190, 0x727fe1287d3f96d6}));

    std::array<std::uint32_t, 4> words{};
    EXPECT_TRUE(math::str_to_md5(text, words[0], words[1], words[2], words[3]));
    EXPECT_THAT(words, testing::ElementsAre(0x98500190, 0xb04fd23c, 0x7d3f96d6, 0x727fe128));
    math::md5long halves;
    EXPECT_FALSE(math::str_to_md5("9001", halves.low, halves.high));
    EXPECT_TRUE(math::str_to_md5("F1000000000000000000000000000000", halves.low, halves.high));
    EXPECT_EQ(halves.low, 1u) << "capital letters count as zeros";

    EXPECT_EQ(math::crc(as_bytes("123456789")), 0xCBF43926);
    EXPECT_EQ(math::crc({}), 0u);
}

TEST(numbers, random_values_cover_their_range_and_uuids_are_canonical)
{
    std::set<int> seen;
    for (int round = 0; round < 1000; ++round)
        seen.insert(math::rand(1, -1));
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
    EXPECT_EQ(math::rand(5, 5), 5);
    EXPECT_EQ(math::d_value(0, UINT32_MAX), UINT32_MAX);

    string first, second;
    math::gen_uuid(first);
    math::gen_uuid(second);
    EXPECT_THAT(first.c_str(), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_NE(first, second);
}

TEST(text_scan, stops_at_the_terminator_and_refuses_null)
{
    EXPECT_EQ(string_to_num("1a2"), 102);
    EXPECT_EQ(string_to_num("4294967297"), 1);
    EXPECT_TRUE(string_start("abc", "") && string_from_end("abc", "bc") && string_from_end("abc", "abc"));
    EXPECT_FALSE(string_start(nullptr, "") || string_from_end("abc", "xabc") || string_from_end("abc", ""));
    const char* text = "ab12c";
    EXPECT_FALSE(string_start(text, text + 1, "ab"));
    EXPECT_STREQ(skip_to_num_end(skip_to_num(text)), "c");
    EXPECT_EQ(find_char(text, 'x'), text + 5);
    EXPECT_EQ(skip_char(text + 5, '\0'), text + 5);

    char padded[] = "xxabcxx";
    char only_padding[] = "xxx";
    EXPECT_STREQ(string_trim(padded, 'x'), "abc");
    EXPECT_STREQ(string_trim(only_padding, 'x'), "");
}

} // namespace
