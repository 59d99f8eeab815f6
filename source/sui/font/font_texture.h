// A glyph atlas: a small alpha-only texture that is filled row by row with glyphs of one font and size. GL thread only.
#pragma once

#include "engine/base/geometry.h"
#include "engine/render/texture.h"
#include "sui/font/utf8.h"

namespace sui
{

class font_texture : public clib::refobject
{
public:
    /// Whether the atlases made from now on are filtered linearly, in place of by the nearest texel.
    static inline bool is_linear = false;

    /// The size in pixels at which glyphs are drawn, so that they are sharp at the view's scale.
    static std::int32_t get_render_fontsize(std::int32_t font_size);

    /// `font_name` is one of the device's fonts.
    font_texture(std::string_view font_name, std::int32_t pixel_size);
    font_texture(const font_texture&) = delete;
    font_texture& operator=(const font_texture&) = delete;
    ~font_texture() override { release_gl_data(); }

    /// Draws a glyph, or "?" for one that no font has, and gives its texels. Nothing when there is no room for it.
    std::optional<engine::rect> create_font(glyph_key key);

    bool is_for(std::string_view font_name, std::int32_t pixel_size) const
    {
        return font_name == font_name_ && pixel_size == pixel_size_;
    }

    std::int32_t get_side() const { return side_; }

    /// Null while the pixels are released or lost.
    const engine::texture* get_texture() const { return canvas_ && canvas_->is_loaded() ? canvas_.get() : nullptr; }

    void release_gl_data();

    /// If the pixels are released or lost, draws every glyph again where it was.
    void restore();

private:
    struct placed_glyph
    {
        glyph_key key;
        std::int32_t x;
        std::int32_t y;
    };

    std::optional<engine::image> draw(glyph_key key) const;
    bool check_position(std::int32_t width, std::int32_t height);

    clib::string font_name_;
    std::int32_t pixel_size_;
    std::int32_t side_;
    clib::ref<engine::texture> canvas_;
    clib::vector<placed_glyph> glyphs_;
    std::int32_t cursor_x_ = 0;
    std::int32_t cursor_y_ = 0;
    std::int32_t row_height_ = 0;
};

} // namespace sui
