/*
 * Draws a recorded frame with as few changes of GL state as its batches allow. All vertices go up
 * in one buffer, then each batch gets its cheapest equivalent state, which is compared with the
 * state drawn before it, and just the differences are sent. The viewport is first cut to whole
 * pixels on the surface, and the projection is worked out from those same pixels. Programs are
 * built when a batch first needs them and kept for later frames.
 */
#include "engine/render/gl_backend.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

namespace engine
{

namespace
{

gl_name make_buffer()
{
    GLuint name = 0;
    glGenBuffers(1, &name);
    return {name, [](GLuint buffer) { glDeleteBuffers(1, &buffer); }};
}

const void* buffer_offset(std::size_t bytes)
{
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr): GL's way of passing an offset
}

/// The whole pixels of the viewport that are on the surface.
pixel_rect visible_pixels(const draw_list& frame)
{
    // Edges are rounded, not sizes, so width and height come from the same edges that are drawn. A
    // viewport from -10 to 990 on a surface 800 wide gives left 0 and width 800.
    const auto edge = [](float position, float limit)
    { return clib::saturate<int>(std::round(std::clamp(position, 0.0F, limit))); };
    const rect& viewport = frame.viewport;
    const int left = edge(viewport.x, frame.surface.width);
    const int bottom = edge(viewport.y, frame.surface.height);
    return {left, bottom, std::max(0, edge(viewport.x + viewport.width, frame.surface.width) - left),
            std::max(0, edge(viewport.y + viewport.height, frame.surface.height) - bottom)};
}

/// The points that those pixels show. Projecting these keeps the fractions of the viewport that GL would drop.
rect visible_points(const draw_list& frame, const pixel_rect& pixels)
{
    const float across = frame.design.width / frame.viewport.width;
    const float down = frame.design.height / frame.viewport.height;
    // With 480 points across 960 pixels and the viewport at x -10, pixel 0 shows point 5, and 800
    // pixels show 400 points.
    return {(static_cast<float>(pixels.x) - frame.viewport.x) * across,
            (static_cast<float>(pixels.y) - frame.viewport.y) * down, static_cast<float>(pixels.width) * across,
            static_cast<float>(pixels.height) * down};
}

/// At the vertices of the bound buffer.
void point_attributes()
{
    // GL ties each pointer to the buffer bound at the time of the call, so the vertex buffer must
    // be bound first.
    for (const GLuint attribute : {gl_program::position, gl_program::texel, gl_program::tint})
        glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(gl_program::position, 2, GL_FLOAT, GL_FALSE, sizeof(vertex),
                          buffer_offset(offsetof(vertex, position)));
    glVertexAttribPointer(gl_program::texel, 2, GL_FLOAT, GL_FALSE, sizeof(vertex),
                          buffer_offset(offsetof(vertex, texel)));
    // Normalised: a byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(gl_program::tint, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(vertex),
                          buffer_offset(offsetof(vertex, tint)));
}

void set_scissor(const std::optional<pixel_rect>& box)
{
    if (!box)
    {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    glScissor(box->x, box->y, box->width, box->height);
}

constexpr blend_func overwrite{GL_ONE, GL_ZERO};

void set_blending(blend_func blend)
{
    // One times the source plus zero times the target is the source itself, so blending can be
    // off. The blend function left in GL doesn't matter, as it is set again whenever blending is
    // turned on.
    if (blend == overwrite)
    {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    glBlendFunc(blend.source, blend.destination);
}

/// Most sprites are untinted, and those that cover the most pixels, a map's floor, are opaque too.
draw_state cheapest_state(const batch& next)
{
    draw_state state = next.state;
    if (state.source != shading::textured || next.tinted)
        return state;
    state.source = shading::untinted;
    // Where alpha is 1 throughout, both of these blends yield the source colour. Other blends,
    // such as additive ones, still need the target and are kept.
    if (state.pixels->opaque && (state.blend == blend_premultiplied || state.blend == blend_straight))
        state.blend = overwrite;
    return state;
}

void bind(const gl_texture& pixels)
{
    // The colours unit is active on entry and must be again on exit: the bind below and later
    // calls count on it.
    if (pixels.alpha.get() != 0)
    {
        glActiveTexture(GL_TEXTURE0 + gl_program::alpha_unit);
        glBindTexture(GL_TEXTURE_2D, pixels.alpha.get());
        glActiveTexture(GL_TEXTURE0 + gl_program::colors_unit);
    }
    glBindTexture(GL_TEXTURE_2D, pixels.colors.get());
}

} // namespace

gl_backend::gl_backend() : vertices_(make_buffer()) {}

std::size_t gl_backend::draw(const draw_list& frame)
{
    const pixel_rect pixels = visible_pixels(frame);
    glViewport(pixels.x, pixels.y, pixels.width, pixels.height);
    // Clearing obeys the scissor, and the last frame may have left one on.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    if (frame.batches.empty())
        return 0;

    glBindBuffer(GL_ARRAY_BUFFER, vertices_.get());
    // The count comes from the frame, not from the vector, which may still hold vertices of a
    // longer frame behind it.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(frame.vertex_count * sizeof(vertex)), frame.vertices.data(),
                 GL_STREAM_DRAW);
    point_attributes();

    const rect visible = visible_points(frame, pixels);
    std::size_t calls = 0;
    // Empty at the start, so the first batch sends its whole state whatever was left in GL.
    std::optional<draw_state> previous;
    for (const batch& next : frame.batches)
    {
        const draw_state state = cheapest_state(next);
        // Skipped before the state is applied, so that `previous` still tells what GL really has.
        if (state.scissor && (state.scissor->width == 0 || state.scissor->height == 0))
            continue;
        // The exchange hands over the old state and stores the new one in a single step.
        apply(state, std::exchange(previous, state), visible);
        if (next.state.line_width > 0)
            glLineWidth(next.state.line_width);
        glDrawArrays(next.state.line_width > 0 ? GL_LINES : GL_TRIANGLES, static_cast<GLint>(next.first_vertex),
                     static_cast<GLsizei>(next.vertex_count));
        ++calls;
    }
    return calls;
}

void gl_backend::apply(const draw_state& state, const std::optional<draw_state>& previous, const rect& visible)
{
    if (!previous || state.source != previous->source || state.gray != previous->gray)
    {
        // The second index is the gray flag: 0 plain, 1 gray.
        std::optional<gl_program>& program = programs_[static_cast<std::size_t>(state.source)][state.gray];
        if (!program)
            program.emplace(state.source, state.gray);
        program->use(visible);
    }
    if (!previous || state.blend != previous->blend)
        set_blending(state.blend);
    if (!previous || state.scissor != previous->scissor)
        set_scissor(state.scissor);
    // Flat batches have no texture and leave the binding alone. The next textured batch then
    // differs from null and binds again.
    if (state.pixels && (!previous || state.pixels != previous->pixels))
        bind(*state.pixels);
}

image gl_backend::read_viewport(const draw_list& frame)
{
    const pixel_rect area = visible_pixels(frame);
    image result{pixel_format::rgba8888, area.width, area.height};
    // Reads the current framebuffer, so the frame must be the one last drawn there. Four bytes a
    // pixel suit GL's default row alignment of 4, so rows come without padding; they come bottom
    // row first, hence the flip.
    glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, result.storage.data());

    flip_rows(result);
    for (std::size_t alpha = 3; alpha < result.storage.size(); alpha += 4)
        result.storage[alpha] = 255; // what blending left in the surface's alpha is never shown
    return result;
}

} // namespace engine
