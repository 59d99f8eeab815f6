// A rectangle of a texture, one texel to a window unit. GL thread only.
#pragma once

#include "engine/base/color.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

#include <optional>

namespace engine
{

class sprite : public node
{
public:
    /// `source` is not null; `texels` counts from its top left corner.
    sprite(clib::ref<texture> source, const rect& texels) : texture_(std::move(source)), texels_(texels) {}

    texture& get_texture() const { return *texture_; }

    void set_texture_rect(const rect& texels) { texels_ = texels; }
    const rect& get_texture_rect() const { return texels_; }

    /// A flip mirrors the picture in place.
    void set_flip_x(bool flip) { flip_x_ = flip; }
    void set_flip_y(bool flip) { flip_y_ = flip; }

    void set_opacity(std::uint8_t opacity) { opacity_ = opacity; }
    std::uint8_t get_opacity() const { return opacity_; }

    /// The sprite's own share of its opacity, kept for its owner to multiply in; drawing doesn't read it.
    void set_node_alpha(std::uint8_t alpha) { node_alpha_ = alpha; }
    std::uint8_t get_node_alpha() const { return node_alpha_; }

    void set_gray(bool gray) { gray_ = gray; }

    /// In place of the blending that suits the texture's kind of alpha.
    void set_blend_func(blend_func blend) { blend_ = blend; }

    size get_content_size() const override;
    void render() override;

private:
    clib::ref<texture> texture_;
    rect texels_;
    std::optional<blend_func> blend_;
    std::uint8_t opacity_ = 255;
    std::uint8_t node_alpha_ = 255;
    bool flip_x_ = false;
    bool flip_y_ = false;
    bool gray_ = false;
};

} // namespace engine
