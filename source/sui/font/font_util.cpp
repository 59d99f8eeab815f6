/*
 * Counts, measures and cuts UTF-8 text. Counting leaves out continuation bytes, while measuring
 * and cutting take characters off the front of a view, so on damaged text the two can disagree.
 * Both measuring functions feed a running_width, which asks the font manager for each glyph and
 * calls end_create_texture when it is destroyed, once per measured text.
 */
#include "sui/font/font_util.h"

#include "clib/math/saturate.h"
#include "sui/font/font_resources_manager.h"

#include <algorithm>

namespace sui
{
namespace
{

/// The width of a text that grows a character at a time. It is cut to whole points after each.
class running_width
{
public:
    running_width(std::int32_t size, std::int32_t spacing) : size_(size), spacing_(static_cast<float>(spacing)) {}
    running_width(const running_width&) = delete;
    running_width& operator=(const running_width&) = delete;
    ~running_width() { fonts_.end_create_texture(); }

    // A character without a glyph adds neither advance nor spacing. Cutting each time loses
    // fractions: two advances of 7.6 with a spacing of 1 give 8, then 16.6 cut to 16, where the
    // uncut sum would be 17.2.
    std::int32_t add(std::string_view character)
    {
        if (const auto glyph = fonts_.get_render_data(size_, to_glyph_key(character)))
            width_ = clib::saturate<std::int32_t>(static_cast<float>(width_) + (spacing_ + glyph->advance));
        return width_;
    }

private:
    font_resources_manager& fonts_ = font_resources_manager::get_instance();
    std::int32_t size_;
    float spacing_;
    std::int32_t width_ = 0;
};

} // namespace

std::int32_t font_util::get_font_item_len(std::string_view text)
{
    return static_cast<std::int32_t>(std::ssize(text) - std::ranges::count_if(text, is_continuation_byte));
}

std::int32_t font_util::get_character_len(std::string_view text)
{
    std::int32_t length = 0;
    while (!text.empty())
        length += static_cast<std::uint8_t>(take_character(text).front()) < 0x80 ? 1 : 2;
    return length;
}

std::int32_t font_util::check_orign_y(std::string_view font_name, std::int32_t size, std::int32_t& offset)
{
    constexpr double ascent_share = 0.82;
    offset = 0;
    if (!font_resources_manager::check_is_font_file(font_name))
        return 0;
    // The added half rounds to the nearest: size 20 gives 16.4, then 16.9, cut to 16, which leaves
    // an offset of 4.
    const auto ascent = clib::saturate<std::int32_t>(size * ascent_share + 0.5);
    offset = size - ascent;
    return ascent;
}

std::int32_t font_util::measure_width(std::string_view text, std::int32_t size, std::int32_t spacing)
{
    if (get_font_item_len(text) == 0)
        return 0;
    std::int32_t width = 0;
    for (running_width sum{size, spacing}; !text.empty();)
        width = sum.add(take_character(text));
    return width;
}

std::string_view font_util::measure_by(std::string_view text, std::int32_t size, std::int32_t spacing,
                                       std::int32_t max_width)
{
    running_width sum{size, spacing};
    std::size_t length = 0;
    for (std::string_view rest = text; !rest.empty();)
    {
        const std::string_view character = take_character(rest);
        // The line feed is returned but not measured, so it is kept even when the line is already
        // full.
        if (character == "\n")
            return text.substr(0, length + 1);
        // The test comes after the adding, so the result is empty when even the first character is
        // too wide.
        if (sum.add(character) > max_width)
            break;
        length += character.size();
    }
    return text.substr(0, length);
}

std::string_view font_util::sub_text(std::string_view text, std::int32_t count)
{
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count)
        take_character(rest);
    return text.substr(0, text.size() - rest.size());
}

void font_util::replace_special_char(clib::string& text)
{
    if (text.empty())
        text = "?";
    else if (text.front() == '\t')
        text = "   ";
}

clib::string font_util::wchar_to_char(std::wstring_view text)
{
    clib::string bytes;
    for (const wchar_t character : text)
    {
        const auto code = static_cast<std::uint32_t>(std::char_traits<wchar_t>::to_int_type(character));
        const int trailing = (code >= 0x80) + (code >= 0x800) + (code > 0xffff);
        // The cast to char drops the mark's upper bits. For 0x20ac there are two trailing bytes,
        // 0xff80 >> 2 is 0x3fe0, and the bytes come out as 0xe2, 0x82, 0xac.
        const std::uint32_t lead_mark = trailing == 0 ? 0 : 0xff80U >> trailing;
        bytes += static_cast<char>(lead_mark | code >> (6 * trailing));
        for (int left = trailing - 1; left >= 0; --left)
            bytes += static_cast<char>(0x80 | (code >> (6 * left) & 0x3f));
    }
    return bytes;
}

std::wstring font_util::char_to_wchar(std::string_view text)
{
    std::wstring characters;
    while (!text.empty())
    {
        const auto lead = static_cast<std::uint8_t>(text.front());
        const int trailing = (lead >= 0x80) + (lead >= 0xe0) + (lead >= 0xf0);
        // A sequence broken off by the end of the text is cut there, so the removal below stays
        // inside the view.
        const std::string_view sequence = text.substr(0, trailing + 1);
        std::uint32_t code = trailing == 0 ? lead : lead & (0x3f >> trailing);
        for (const char byte : sequence.substr(1))
            code = code << 6 | (byte & 0x3f);
        characters += static_cast<wchar_t>(code);
        text.remove_prefix(sequence.size());
    }
    return characters;
}

} // namespace sui
