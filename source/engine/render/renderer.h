// Collects what a frame draws and hands it to the GPU in as few calls as the order of drawing allows. GL thread only.
#pragma once

#include "engine/base/color.h"
#include "engine/base/geometry.h"

#include <memory>
#include <optional>
#include <span>

namespace engine
{

class gl_backend;
class texture;
struct draw_list;
struct draw_state;
struct image;
struct vertex;

/// A rectangle of a texture, and where it goes.
struct quad
{
    rect area;   ///< from its bottom left corner
    rect texels; ///< from the texture's top left corner; a negative size mirrors
    color tint;
};

struct frame_statistics
{
    std::size_t draw_calls = 0;
    std::size_t vertices = 0;
};

/// Positions are points under the current transform (see `transform_scope`), and drawing is cut to the current
/// scissor box (see `scissor_scope`). `gray` draws the luminance in place of the colour.
class renderer
{
public:
    static renderer& get_instance();

    /// The texture's colour times the tint; for an alpha-only texture, the tint with the texture's alpha.
    void draw_quads(const texture& source, std::span<const quad> quads, blend_func blend, bool gray);

    /// A fan of triangles about the first corner, which fills any convex polygon.
    void fill_polygon(std::span<const point> corners, color fill, blend_func blend, bool gray);

    void draw_line_strip(std::span<const point> points, color stroke, blend_func blend, bool gray);

    /// In pixels, for all later lines. A width that is not above zero is ignored.
    void set_line_width(float width);

    /// Between these two the frame is only recorded; `end_frame` clears the surface to black and draws it.
    void begin_frame();
    void end_frame();

    /// Of the last frame.
    frame_statistics get_statistics() const { return statistics_; }

    /// The viewport as the last frame drew it: opaque RGBA, top row first.
    image capture_last_frame();

    /// Lets go of the last frame and of the programs and buffers, which the next frame makes again.
    void release_gl_objects();

private:
    friend class scissor_scope;
    friend class transform_scope;

    renderer();
    ~renderer();

    std::span<vertex> append(const draw_state& state, std::size_t count);
    /// Room for a quad's vertices.
    std::span<vertex> append_quad(const draw_state& state, color tint);
    gl_backend& backend();

    affine transform_;
    std::optional<pixel_rect> scissor_;
    float line_width_ = 1;
    frame_statistics statistics_;
    std::unique_ptr<draw_list> recording_;
    std::unique_ptr<draw_list> last_frame_;
    std::unique_ptr<gl_backend> backend_;
};

} // namespace engine
