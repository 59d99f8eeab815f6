// Turns a recorded frame into GL calls. For the engine's own use, on the GL thread; it lives as long as one context.
#pragma once

#include "engine/image/image.h"
#include "engine/render/gl_program.h"

#include <array>

namespace engine
{

class gl_backend
{
public:
    gl_backend();

    /// Clears the surface, draws the frame and tells how many draw calls that took.
    std::size_t draw(const draw_list& frame);

    /// The part of the frame's viewport that lies on the surface: opaque RGBA, top row first.
    static image read_viewport(const draw_list& frame);

private:
    void apply(const draw_state& state, const std::optional<draw_state>& previous, const rect& visible);

    gl_name vertices_;
    std::array<std::array<std::optional<gl_program>, 2>, shading_count> programs_; // plain and gray, made on first use
};

} // namespace engine
