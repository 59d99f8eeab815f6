// Digests and checksums. Any thread may use them.
#pragma once

#include "clib/io/bytes.h"

#include <array>

namespace clib::math
{

/// An MD5 digest as two little-endian halves.
struct md5long
{
    std::uint64_t low = 0;
    std::uint64_t high = 0;

    bool operator==(const md5long&) const = default;
};

using md5_bytes = std::array<std::uint8_t, 16>;

/// Each form fails for empty data, and then leaves its outputs alone. The text is 32 lower-case hexadecimal digits.
bool md5(byte_span data, string& text);
bool md5(byte_span data, std::uint64_t& low, std::uint64_t& high);
bool md5(byte_span data, std::uint32_t& first, std::uint32_t& second, std::uint32_t& third, std::uint32_t& fourth);

/// The digest, valid until this thread's next call; null for empty data.
const md5_bytes* md5_byte(byte_span data);

/// The digest of a logical name, which keys the resource pack; all zero for the empty name.
md5long name_digest(std::string_view name);

/// The inverse of the text form. False unless `text` has 32 characters.
bool str_to_md5(std::string_view text, std::uint64_t& low, std::uint64_t& high);
bool str_to_md5(std::string_view text, std::uint32_t& first, std::uint32_t& second, std::uint32_t& third,
                std::uint32_t& fourth);

/// Two lower-case hexadecimal digits a byte.
string to_hex(byte_span bytes);

/// The value of a lower-case hexadecimal digit; 0 for every other character.
std::uint8_t char_value(char digit);

/// The standard CRC-32.
std::uint32_t crc(byte_span data);

std::size_t hash_value(const md5long& digest);

/// Hashes a text up to its first zero byte.
std::size_t hash_value(std::string_view text);

} // namespace clib::math
