/*
 * Splits text into characters, packs their bytes into integer keys and decodes such keys.
 * Splitting accepts damaged bytes; only to_code_point checks them.
 */
#include "sui/font/utf8.h"

#include <bit>

namespace sui
{

std::string_view take_character(std::string_view& text)
{
    const int ones = std::countl_one(static_cast<std::uint8_t>(text.front()));
    // Eight bytes is the most a character can take, so each one fits a key.
    const std::size_t length = ones == 0 ? 1 : ones == 1 ? sizeof(glyph_key) : ones;
    const std::string_view character = text.substr(0, length);
    text.remove_prefix(character.size());
    return character;
}

glyph_key to_glyph_key(std::string_view character)
{
    glyph_key key = 0;
    // Going backwards leaves the first byte lowest: 0xc3 0xa9 becomes 0xa9c3.
    for (auto byte = character.rbegin(); byte != character.rend(); ++byte)
        key = key << 8 | static_cast<std::uint8_t>(*byte);
    return key;
}

std::optional<char32_t> to_code_point(glyph_key key)
{
    constexpr int longest = 4;
    const auto lead = static_cast<std::uint8_t>(key);
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > longest)
        return std::nullopt;

    char32_t code_point = lead & (0x7f >> length);
    for (int index = 1; index < length; ++index)
    {
        const auto byte = static_cast<char>(key >> (8 * index));
        // A sequence cut short has zero bytes here, which fail this test.
        if (!is_continuation_byte(byte))
            return std::nullopt;
        code_point = code_point << 6 | (byte & 0x3f);
    }
    return code_point;
}

} // namespace sui
