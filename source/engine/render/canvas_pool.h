// Places small canvases side by side on large shared textures, so that all the text on a screen can be one draw call.
// For the engine's own use, on the GL thread.
#pragma once

#include "engine/render/texture_pixels.h"

#include <vector>

namespace engine
{

class canvas_pool
{
public:
    static canvas_pool& get_instance();

    /// A clear square; null when the GPU has no room. Its place is free again when the last holder lets go, and a page
    /// goes with its last canvas.
    std::shared_ptr<const texture_pixels> allocate(int side, texture_filter filter);

private:
    struct page
    {
        std::weak_ptr<const gl_texture> texture;
        int canvas_side;
        texture_filter filter;
        std::vector<std::weak_ptr<const texture_pixels>> places;
    };

    canvas_pool() = default;

    std::vector<page> pages_;
};

} // namespace engine
