// The shader programs. For the engine's own use, on the GL thread.
#pragma once

#include "engine/render/draw_list.h"

namespace engine
{

class gl_program
{
public:
    /// The same in every program, so that vertex pointers survive a change of program.
    enum attribute : std::uint32_t
    {
        position,
        texel,
        tint,
    };

    /// The texture units that the programs sample.
    enum unit : int
    {
        colors_unit,
        alpha_unit,
    };

    /// Compiles and links; a failure is logged and leaves a program that draws nothing.
    gl_program(shading source, bool gray);

    /// Makes the program current, with `visible` as the points that fill the GL viewport.
    void use(const rect& visible);

private:
    gl_name name_;
    int projection_location_ = -1;
    std::optional<rect> visible_;
};

} // namespace engine
