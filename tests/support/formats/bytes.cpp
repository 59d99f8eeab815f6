/*
 * Turns numbers and hexadecimal text into byte strings. The integer writers share little_endian(),
 * and the floating-point ones pass their bit pattern to the integer writer of the same size.
 */
#include "support/formats/bytes.h"

#include <bit>

namespace test
{
namespace
{

std::string little_endian(std::uint64_t value, int width)
{
    std::string bytes;
    // The cast keeps the lowest 8 bits: 0x1234 in 2 bytes gives 34 12, and -1 gives ff ff.
    for (int index = 0; index < width; ++index)
        bytes += static_cast<char>(value >> (8 * index));
    return bytes;
}

} // namespace

std::string hex(std::string_view digits)
{
    std::string bytes;
    for (std::size_t at = digits.find_first_not_of(' '); at != digits.npos; at = digits.find_first_not_of(' ', at + 2))
        bytes += static_cast<char>(std::stoi(std::string{digits.substr(at, 2)}, nullptr, 16));
    return bytes;
}

std::string u8(std::int64_t value)
{
    return little_endian(value, 1);
}

std::string u16(std::int64_t value)
{
    return little_endian(value, 2);
}

std::string u32(std::int64_t value)
{
    return little_endian(value, 4);
}

std::string u64(std::uint64_t value)
{
    return little_endian(value, 8);
}

std::string f32(float value)
{
    return u32(std::bit_cast<std::uint32_t>(value));
}

std::string f64(double value)
{
    return u64(std::bit_cast<std::uint64_t>(value));
}

} // namespace test
