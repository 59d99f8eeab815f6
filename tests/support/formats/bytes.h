// Building blocks of the format writers. Bytes are kept in a std::string, which concatenates and compares easily.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace test
{

/// Bytes from pairs of hexadecimal digits; blanks between pairs are ignored: hex("2c00 0100").
std::string hex(std::string_view digits);

/// Little-endian numbers; a value is cut to the field's width.
std::string u8(std::int64_t value);
std::string u16(std::int64_t value);
std::string u32(std::int64_t value);
std::string u64(std::uint64_t value);
std::string f32(float value);
std::string f64(double value);

} // namespace test
