/*
 * Turns a layout into quads when constructed and draws them later, one call per atlas. Positions
 * go from window units to points by division by the style's units. The batches keep bare atlas
 * pointers, so the layout's atlases must outlive the mesh.
 */
#include "sui/font/text_mesh.h"

#include "engine/director/view.h"

#include <algorithm>
#include <array>

namespace sui
{
namespace
{

/// Centred text often lands on half a pixel, where the nearest texel is a toss-up that garbles the glyphs. This much
/// of a point, up and to the left, decides it.
float get_tie_break()
{
    constexpr float pixels = 1.0F / 16;
    return font_texture::is_linear ? 0 : pixels / engine::view::get_instance().get_scale_x();
}

} // namespace

text_mesh::text_mesh(const text_layout& layout, const text_style& style) : style_(style)
{
    const float tie_break = get_tie_break();
    const float weight = style.outline_weight;
    const std::array<engine::point, 4> outline_shifts{{{-weight, 0}, {weight, 0}, {0, -weight}, {0, weight}}};

    for (const auto& [glyph, x, line] : layout.get_glyphs())
    {
        const float y = -static_cast<float>(line) * static_cast<float>(layout.get_line_height());
        const engine::rect cell{(style.origin.x + x) / style.units - tie_break,
                                (style.origin.y + y) / style.units + tie_break, glyph.advance / style.units,
                                glyph.height / style.units};

        clib::vector<engine::quad>& quads = quads_of(glyph.atlas.get());
        // The outline is four shifted copies of the glyph, pushed before the fill so that the fill
        // is drawn over them.
        if (style.outline.a != 0)
        {
            for (const engine::point shift : outline_shifts)
                quads.push_back(
                    {{cell.x + shift.x, cell.y + shift.y, cell.width, cell.height}, glyph.texels, style.outline});
        }
        quads.push_back({cell, glyph.texels, style.fill});
    }
}

clib::vector<engine::quad>& text_mesh::quads_of(const font_texture* atlas)
{
    // Adding a batch may move the others, so the reference returned here holds only until the next
    // call.
    const auto known = std::ranges::find(batches_, atlas, &batch::atlas);
    return known != batches_.end() ? known->quads : batches_.emplace_back(batch{atlas, {}}).quads;
}

void text_mesh::draw(bool gray) const
{
    for (const auto& [atlas, quads] : batches_)
    {
        // An atlas whose pixels are released or lost is skipped, and its glyphs are missing until
        // it is restored.
        if (const engine::texture* pixels = atlas->get_texture())
            engine::renderer::get_instance().draw_quads(*pixels, quads, engine::blend_straight, gray);
    }
}

} // namespace sui
