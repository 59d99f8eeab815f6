// Counting, measuring and cutting UTF-8 text. The two that measure draw glyphs, so they belong to the GL thread.
#pragma once

#include "clib/memory/containers.h"

#include <cstdint>

namespace sui
{

class font_util
{
public:
    /// The number of characters.
    static std::int32_t get_font_item_len(std::string_view text);

    /// The display length: 1 for each character of one byte, 2 for each other.
    static std::int32_t get_character_len(std::string_view text);
    static std::int32_t get_wcharacter_len(std::wstring_view text) { return static_cast<std::int32_t>(text.size()); }

    /// For the name of a font file, gives the ascent and sets `offset` to the rest of the size; else both are 0.
    static std::int32_t check_orign_y(std::string_view font_name, std::int32_t size, std::int32_t& offset);

    /// In points, with `spacing` after each character. No font is asked for: all text is in the default one.
    static std::int32_t measure_width(std::string_view text, std::int32_t size, std::int32_t spacing);

    /// The longest beginning that fits `max_width`, up to and including the first line feed.
    static std::string_view measure_by(std::string_view text, std::int32_t size, std::int32_t spacing,
                                       std::int32_t max_width);

    /// The first `count` characters.
    static std::string_view sub_text(std::string_view text, std::int32_t count);

    /// Gives a character that would show as nothing a look: "?" for none, three blanks for a tab.
    static void replace_special_char(clib::string& text);

    /// Between UTF-8 and code points; neither validates.
    static clib::string wchar_to_char(std::wstring_view text);
    static std::wstring char_to_wchar(std::string_view text);
};

} // namespace sui
