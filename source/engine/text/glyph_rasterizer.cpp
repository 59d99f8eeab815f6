#include "engine/text/glyph_rasterizer.h"

#include "engine/text/font_catalog.h"

#include <algorithm>

namespace engine
{

namespace
{

/// FreeType measures in 64ths of a pixel.
int to_pixels(FT_Pos length)
{
    return static_cast<int>((length + 32) >> 6);
}

bool set_pixel_size(FT_Face face, int pixel_size)
{
    return face && (face->size->metrics.y_ppem == pixel_size ||
                    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixel_size)) == 0);
}

/// Where ink of `length` starts in a cell: at `wanted`, or moved inside where it would stick out, as the tail of a
/// "j" does.
int fit_into(int cell, int length, int wanted)
{
    return length <= cell ? std::clamp(wanted, 0, cell - length) : (cell - length) / 2;
}

void paste(const FT_Bitmap& ink, int left, int top, image& cell)
{
    const int right = std::min(left + static_cast<int>(ink.width), cell.width);
    const int bottom = std::min(top + static_cast<int>(ink.rows), cell.height);
    for (std::ptrdiff_t y = std::max(top, 0); y < bottom; ++y)
    {
        for (std::ptrdiff_t x = std::max(left, 0); x < right; ++x)
            cell.storage[y * cell.width + x] = ink.buffer[(y - top) * ink.pitch + x - left];
    }
}

} // namespace

std::optional<image> rasterize_glyph(char32_t character, std::string_view font_name, int pixel_size)
{
    if (pixel_size < 1 || pixel_size > max_image_side)
        return std::nullopt;

    // The line is measured in the font of the Latin letters, whichever font has the character.
    font_catalog& fonts = font_catalog::get_instance();
    FT_Face face = fonts.find_face(font_name, character);
    FT_Face latin = fonts.find_face(font_name, U'x');
    if (!set_pixel_size(face, pixel_size) || !set_pixel_size(latin, pixel_size) ||
        FT_Load_Char(face, character, FT_LOAD_RENDER | FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0)
        return std::nullopt;

    const FT_GlyphSlotRec& glyph = *face->glyph;
    const int baseline = to_pixels(latin->size->metrics.ascender);
    const int height = baseline - to_pixels(latin->size->metrics.descender);
    const int width = to_pixels(glyph.advance.x);
    if (!is_valid_image_size(width, height))
        return std::nullopt;

    image cell{pixel_format::a8, width, height};
    paste(glyph.bitmap, fit_into(width, static_cast<int>(glyph.bitmap.width), glyph.bitmap_left),
          baseline - glyph.bitmap_top, cell);
    return cell;
}

} // namespace engine
