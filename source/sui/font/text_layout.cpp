/*
 * Walks a text once, asks the font manager for each character's glyph and places it at the current
 * line's width so far. Line feeds and wrapping both go through break_line, which resets that
 * width. The walk ends with end_create_texture, even when a line feed stops it early.
 */
#include "sui/font/text_layout.h"

#include "clib/math/saturate.h"
#include "sui/font/font_util.h"

#include <algorithm>

namespace sui
{

text_layout::text_layout(std::string_view text, std::int32_t font_size, bool multiline,
                         std::optional<std::int32_t> wrap_width)
    : line_height_(font_size)
{
    const std::int32_t characters = font_util::get_font_item_len(text);
    if (characters == 0 || font_size == 0)
        return;
    glyphs_.reserve(characters);

    font_resources_manager& fonts = font_resources_manager::get_instance();
    double total_width = 0;
    while (!text.empty())
    {
        const std::string_view character = take_character(text);
        if (character == "\n")
        {
            if (!multiline)
                break;
            break_line();
        }
        else if (std::optional<font_render_data> glyph = fonts.get_render_data(font_size, to_glyph_key(character)))
        {
            const float advance = glyph->advance;
            // With a wrap width of 20 and advances of 8, the third glyph would reach 24 and so
            // starts a new line. The test for a width above 0 keeps a glyph wider than the limit
            // from leaving an empty line before it.
            if (multiline && wrap_width && last_line_width_ > 0 &&
                last_line_width_ + advance > static_cast<float>(*wrap_width))
                break_line();
            line_height_ = std::max(line_height_, glyph->line_height);
            glyphs_.push_back({std::move(*glyph), last_line_width_, line_count_ - 1});
            last_line_width_ += advance;
            total_width += advance;
        }
    }
    width_ = clib::saturate<std::int32_t>(static_cast<float>(total_width));
    fonts.end_create_texture();
}

void text_layout::break_line()
{
    ++line_count_;
    last_line_width_ = 0;
}

} // namespace sui
