// Sets a text's glyphs into lines. GL thread only.
#pragma once

#include "sui/font/font_resources_manager.h"

#include <span>

namespace sui
{

/// Lengths are in window units, from the start of the first line.
class text_layout
{
public:
    struct placed_glyph
    {
        font_render_data glyph;
        float x; ///< from the start of its line
        std::int32_t line;
    };

    text_layout() = default;

    /// Without `multiline` the text ends at its first line feed. With it and a `wrap_width`, a line ends before the
    /// first character that would not fit, unless that is alone on it.
    text_layout(std::string_view text, std::int32_t font_size, bool multiline, std::optional<std::int32_t> wrap_width);

    std::span<const placed_glyph> get_glyphs() const { return glyphs_; }

    /// Of all lines together.
    std::int32_t get_width() const { return width_; }
    std::int32_t get_line_height() const { return line_height_; }
    std::int32_t get_line_count() const { return line_count_; }
    float get_last_line_width() const { return last_line_width_; }

private:
    void break_line();

    clib::vector<placed_glyph> glyphs_;
    std::int32_t width_ = 0;
    std::int32_t line_height_ = 0;
    std::int32_t line_count_ = 1;
    float last_line_width_ = 0;
};

} // namespace sui
