/*
 * Reads numbers of mixed width, byte order and alignment from one buffer, then checks that a
 * failure sticks.
 */
#include "clib/io/byte_reader.h"
#include "support/formats/bytes.h"

#include <gtest/gtest.h>

namespace
{

TEST(byte_reader, reads_unaligned_numbers_and_stays_failed_after_an_overrun)
{
    const std::string data = test::hex("ff 3412 00000102 0000803f 6869 07");
    clib::byte_reader reader{clib::as_bytes(data)};
    EXPECT_EQ(reader.read<std::int8_t>(), -1);
    EXPECT_EQ(reader.read<std::uint16_t>(), 0x1234);
    EXPECT_EQ((reader.read<std::uint32_t, std::endian::big>()), 0x0102u);
    EXPECT_EQ(reader.read<float>(), 1.0f);
    EXPECT_EQ(reader.read_text(2), "hi");
    EXPECT_TRUE(reader.ok());

    // 2^62 items of 4 bytes would wrap to 0. The refusal also marks the reader as failed, so after
    // seeking back it gives 0 instead of ff.
    EXPECT_FALSE(reader.can_hold(1ull << 62, 4));
    reader.seek(0);
    EXPECT_EQ(reader.read<std::uint8_t>(), 0);
    EXPECT_FALSE(reader.ok());
}

} // namespace
