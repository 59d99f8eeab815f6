/*
 * Draws one rectangle of a texture as a single quad, working out flips, tint and blending afresh
 * at each draw.
 */
#include "engine/scene/sprite.h"

#include "engine/director/view.h"
#include "engine/render/transform_scope.h"

namespace engine
{

size sprite::get_content_size() const
{
    const float units = view::get_instance().get_content_scale_factor();
    return {texels_.width / units, texels_.height / units};
}

void sprite::render()
{
    // A custom blend function may change the picture even at opacity 0, so only the usual blending
    // is skipped.
    if ((opacity_ == 0 && !blend_) || !texture_->is_loaded())
        return;

    rect texels = texels_;
    // Starts from the far edge and runs backwards: x 10 with width 30 becomes x 40 with width -30.
    if (flip_x_)
        texels.x += std::exchange(texels.width, -texels.width);
    if (flip_y_)
        texels.y += std::exchange(texels.height, -texels.height);

    const bool premultiplied = texture_->is_premultiplied();
    // Premultiplied colours already contain their alpha, so opacity has to scale all four
    // channels.
    const color tint = premultiplied ? color{opacity_, opacity_, opacity_, opacity_} : color{255, 255, 255, opacity_};
    const auto [width, height] = sprite::get_content_size();
    const quad shown{{0, 0, width, height}, texels, tint};

    const transform_scope inside{*this};
    renderer::get_instance().draw_quads(*texture_, {&shown, 1},
                                        blend_.value_or(premultiplied ? blend_premultiplied : blend_straight), gray_);
}

} // namespace engine
