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
    if ((opacity_ == 0 && !blend_) || !texture_->is_loaded())
        return;

    const auto texture_width = static_cast<float>(texture_->get_width());
    const auto texture_height = static_cast<float>(texture_->get_height());
    float left = texels_.x / texture_width;
    float right = (texels_.x + texels_.width) / texture_width;
    float top = texels_.y / texture_height;
    float bottom = (texels_.y + texels_.height) / texture_height;
    if (flip_x_)
        std::swap(left, right);
    if (flip_y_)
        std::swap(top, bottom);

    const bool premultiplied = texture_->is_premultiplied();
    const color tint = premultiplied ? color{opacity_, opacity_, opacity_, opacity_} : color{255, 255, 255, opacity_};
    const auto [width, height] = sprite::get_content_size();
    const quad corners{{{{0, height}, {left, top}, tint},
                        {{0, 0}, {left, bottom}, tint},
                        {{width, height}, {right, top}, tint},
                        {{width, 0}, {right, bottom}, tint}}};

    const transform_scope inside{*this};
    renderer::get_instance().draw_quads(*texture_, {&corners, 1},
                                        blend_.value_or(premultiplied ? blend_premultiplied : blend_straight), gray_);
}

} // namespace engine
