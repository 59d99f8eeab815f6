/*
 * Packs glyphs of one font and pixel size into a square texture, left to right in rows.
 * `create_font` draws a glyph, finds room at the cursor, writes it and returns its rectangle. It
 * also records the key and position of each glyph, not its pixels, so that `restore` can rebuild a
 * lost texture without moving anything. The global texture counters change only together with the
 * canvas.
 */
#include "sui/font/font_texture.h"

#include "clib/math/saturate.h"
#include "engine/director/view.h"
#include "engine/text/glyph_rasterizer.h"
#include "sui/texture/texture_counters.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace sui
{
namespace
{

/// Keeps a glyph's edge from showing in its neighbour.
constexpr std::int32_t gap = 1;

/// Room for two by two glyphs and their gaps.
std::int32_t side_for(std::int32_t pixel_size)
{
    constexpr std::uint32_t smallest = 64;
    // The clamp keeps a negative size from becoming a huge unsigned one. For 36 pixels the cell is
    // 39.6 rounded up to 40, two cells take 80, and the next power of two gives a side of 128.
    const double cell = std::ceil(std::clamp(pixel_size, 0, engine::max_image_side) * 1.1);
    return static_cast<std::int32_t>(std::bit_ceil(std::max(smallest, 2 * static_cast<std::uint32_t>(cell))));
}

} // namespace

std::int32_t font_texture::get_render_fontsize(std::int32_t font_size)
{
    // Halves round up: size 15 at a scale of 1.5 is 22.5, which gives 23.
    return clib::saturate<std::int32_t>(
        std::floor(static_cast<float>(font_size) * engine::view::get_instance().get_scale_x() + 0.5F));
}

font_texture::font_texture(std::string_view font_name, std::int32_t pixel_size)
    : font_name_(font_name), pixel_size_(pixel_size), side_(side_for(pixel_size))
{
}

std::optional<engine::rect> font_texture::create_font(glyph_key key)
{
    restore();
    const std::optional<engine::image> glyph = canvas_ ? draw(key) : std::nullopt;
    // The check may move the cursor to a new row, so it must come before the position is recorded.
    if (!glyph || !check_position(glyph->width, glyph->height))
        return std::nullopt;

    // The same key isn't looked for here: a second call with it would take a second place.
    const placed_glyph placed = glyphs_.emplace_back(placed_glyph{key, cursor_x_, cursor_y_});
    canvas_->write(placed.x, placed.y, *glyph);
    cursor_x_ += glyph->width + gap;
    row_height_ = std::max(row_height_, glyph->height + gap);
    // The rectangle leaves out the gap, which only pushes the neighbours away: a glyph 20 wide at
    // 0 puts the next one at 21.
    return engine::rect{static_cast<float>(placed.x), static_cast<float>(placed.y), static_cast<float>(glyph->width),
                        static_cast<float>(glyph->height)};
}

std::optional<engine::image> font_texture::draw(glyph_key key) const
{
    const std::optional<char32_t> character = to_code_point(key);
    // A key that is no code point, or a character that can't be rasterized, is shown as a question
    // mark; only if that fails too is there no glyph.
    if (auto glyph = character ? engine::rasterize_glyph(*character, font_name_, pixel_size_) : std::nullopt)
        return glyph;
    return engine::rasterize_glyph(U'?', font_name_, pixel_size_);
}

/// Starts a new row if need be, and tells whether the glyph fits at the cursor.
bool font_texture::check_position(std::int32_t width, std::int32_t height)
{
    // With a side of 64 and the cursor at 42, a glyph 24 wide would end at 66 and so opens a new
    // row.
    if (cursor_x_ + width > side_)
    {
        // The height is zeroed as it is added, so the new row measures only its own glyphs.
        cursor_y_ += std::exchange(row_height_, 0);
        cursor_x_ = 0;
    }
    return width <= side_ && cursor_y_ + height <= side_;
}

void font_texture::release_gl_data()
{
    if (!canvas_)
        return;
    --g_font_tex_count;
    // The estimate needs the canvas, so it is taken before the reset and matches what `restore`
    // added.
    g_font_tex_size -= estimate_texture_bytes(*canvas_);
    canvas_.reset();
}

void font_texture::restore()
{
    if (get_texture())
        return;
    // A canvas may still be held and counted here; dropping it first keeps the counters from
    // including it twice.
    release_gl_data();
    canvas_ = engine::texture::create_canvas(side_, is_linear ? engine::texture_filter::linear
                                                              : engine::texture_filter::nearest);
    if (!canvas_)
        return;

    ++g_font_tex_count;
    g_font_tex_size += estimate_texture_bytes(*canvas_);
    // Redrawn at the recorded positions, so rectangles given out earlier stay valid.
    for (const placed_glyph& placed : glyphs_)
    {
        if (const std::optional<engine::image> glyph = draw(placed.key))
            canvas_->write(placed.x, placed.y, *glyph);
    }
}

} // namespace sui
