// A texture's pixels on the GPU. For the engine's own use, on the GL thread.
#pragma once

#include "engine/base/geometry.h"
#include "engine/render/gl_objects.h"
#include "engine/render/texture.h"

namespace engine
{

struct gl_texture
{
    /// Null when the GPU lacks the format or refuses the size.
    static std::shared_ptr<const gl_texture> create(const image& source, texture_filter filter);
    static bool fits_gpu(int width, int height);

    bool is_alive() const { return colors.is_alive(); }

    /// Overwrites a part of an alpha-only texture.
    void write(int x, int y, const image& patch) const;

    gl_name colors;
    gl_name alpha; ///< only where the alpha is an image of its own
    size texel;    ///< one texel, as fractions of the whole
    bool opaque = false;
};

/// A whole GL texture, or a canvas's place on one.
struct texture_pixels
{
    std::shared_ptr<const gl_texture> texture;
    int x = 0;
    int y = 0;
};

} // namespace engine
