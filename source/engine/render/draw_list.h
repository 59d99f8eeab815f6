// One frame as the renderer recorded it. For the engine's own use, on the GL thread.
//
// A list holds all that it needs to be drawn, its textures' pixels included. So the last frame can be drawn again for
// a screenshot, and the frames that take none pay nothing for it.
#pragma once

#include "engine/render/renderer.h"
#include "engine/render/texture_pixels.h"

#include <vector>

namespace engine
{

struct vertex
{
    point position;
    point texel; ///< fractions of the texture's size, from its top left corner
    color tint;
};

/// Where a fragment's colour comes from.
enum class shading : std::uint8_t
{
    flat,
    textured,
    untinted,
    alpha_only,
    separate_alpha,
};

constexpr std::size_t shading_count = 5;

/// Consecutive drawing with equal states is one call.
struct draw_state
{
    const gl_texture* pixels = nullptr;
    shading source = shading::flat;
    bool gray = false;
    blend_func blend;
    std::optional<pixel_rect> scissor;
    float line_width = 0; ///< above zero, the vertices are pairs that make lines; else threes that make triangles

    bool operator==(const draw_state&) const = default;
};

struct batch
{
    draw_state state;
    std::size_t first_vertex = 0;
    std::size_t vertex_count = 0;
    bool tinted = false; ///< whether any of its textured quads is not plain white
};

struct draw_list
{
    void clear()
    {
        batches.clear();
        held_pixels.clear();
        vertex_count = 0;
    }

    std::vector<batch> batches;
    std::vector<std::shared_ptr<const texture_pixels>> held_pixels;
    std::vector<vertex> vertices; ///< only ever grows, so that no frame pays for initialising it
    std::size_t vertex_count = 0;

    size surface;  ///< in pixels
    rect viewport; ///< in pixels
    size design;   ///< the points that the viewport shows
};

} // namespace engine
