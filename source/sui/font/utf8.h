// Walking UTF-8 text that may be damaged. For any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace sui
{

/// A character's bytes, the first in the lowest eight bits.
using glyph_key = std::uint64_t;

constexpr bool is_continuation_byte(char byte)
{
    return (static_cast<std::uint8_t>(byte) & 0xc0) == 0x80;
}

/// Removes the first character from `text`, which is not empty, and gives its bytes. A lead byte spans as many as it
/// has leading ones, a byte that can't lead spans eight, and none reaches past the end.
std::string_view take_character(std::string_view& text);

glyph_key to_glyph_key(std::string_view character);

/// Nothing when the key is no well-formed UTF-8.
std::optional<char32_t> to_code_point(glyph_key key);

} // namespace sui
