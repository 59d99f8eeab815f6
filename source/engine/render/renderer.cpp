#include "engine/render/renderer.h"

#include "engine/director/view.h"
#include "engine/render/gl_backend.h"
#include "engine/render/texture.h"

#include <algorithm>
#include <array>
#include <utility>

namespace engine
{

namespace
{

shading shading_of(pixel_format format)
{
    if (format == pixel_format::a8)
        return shading::alpha_only;
    return format == pixel_format::etc1_with_alpha ? shading::separate_alpha : shading::textured;
}

/// A quad's extent along one axis, on the screen and in its texture.
struct stretch
{
    float start;
    float end;
    float start_texel;
    float end_texel;

    void map(float scale, float shift)
    {
        start = start * scale + shift;
        end = end * scale + shift;
    }

    /// False when nothing is left.
    bool cut_to(float low, float high)
    {
        const float new_start = std::clamp(start, low, high);
        const float new_end = std::clamp(end, low, high);
        const float texels_per_point = (end_texel - start_texel) / (end - start);
        *this = {new_start, new_end, start_texel + (new_start - start) * texels_per_point,
                 end_texel + (new_end - end) * texels_per_point};
        return start < end || start > end;
    }
};

rect to_points(const pixel_rect& box)
{
    const view& shown = view::get_instance();
    return {(static_cast<float>(box.x) - shown.get_viewport().x) / shown.get_scale_x(),
            (static_cast<float>(box.y) - shown.get_viewport().y) / shown.get_scale_y(),
            static_cast<float>(box.width) / shown.get_scale_x(), static_cast<float>(box.height) / shown.get_scale_y()};
}

/// The vertices of a quad's two triangles. They are drawn without indices: Mesa's software rasteriser sets indexed
/// triangles up and fills them more slowly.
constexpr std::size_t quad_vertices = 6;

/// Writes the two triangles of a quad with these corners. Each vertex is written from its values: copying one back
/// from memory that was just written a float at a time would wait for those writes.
void put_quad(std::span<vertex> out, const vertex& top_left, const vertex& bottom_left, const vertex& top_right,
              const vertex& bottom_right)
{
    out[0] = top_left;
    out[1] = bottom_left;
    out[2] = top_right;
    out[3] = top_right;
    out[4] = bottom_left;
    out[5] = bottom_right;
}

void take_view(draw_list& frame)
{
    const view& current = view::get_instance();
    frame.surface = current.get_frame_size();
    frame.viewport = current.get_viewport();
    frame.design = current.get_design_size();
}

} // namespace

renderer::renderer() : recording_(std::make_unique<draw_list>()), last_frame_(std::make_unique<draw_list>()) {}

renderer::~renderer() = default;

renderer& renderer::get_instance()
{
    static renderer& instance = *new renderer; // never destroyed: by then there is no context to delete names in
    return instance;
}

std::span<vertex> renderer::append(const draw_state& state, std::size_t count)
{
    draw_list& frame = *recording_;
    if (frame.batches.empty() || frame.batches.back().state != state)
        frame.batches.push_back({state, frame.vertex_count});
    frame.batches.back().vertex_count += count;

    frame.vertex_count += count;
    if (frame.vertex_count > frame.vertices.size())
        frame.vertices.resize(frame.vertex_count + frame.vertex_count / 2);
    return std::span{frame.vertices}.subspan(frame.vertex_count - count, count);
}

std::span<vertex> renderer::append_quad(const draw_state& state, color tint)
{
    const std::span<vertex> out = append(state, quad_vertices);
    recording_->batches.back().tinted |= tint != color{255, 255, 255, 255};
    return out;
}

void renderer::draw_quads(const texture& source, std::span<const quad> quads, blend_func blend, bool gray)
{
    if (!source.is_loaded())
        return;
    if (auto& held = recording_->held_pixels; held.empty() || held.back() != source.pixels_)
        held.push_back(source.pixels_);

    // Upright quads are cut to the scissor box right here. Every label has a box of its own, and would else be a call.
    const affine transform = transform_;
    const bool upright = transform.b == 0 && transform.c == 0;
    const bool cut = upright && scissor_;
    const rect box = cut ? to_points(*scissor_) : rect{};
    const texture_pixels& pixels = *source.pixels_;
    const draw_state state{pixels.texture.get(), shading_of(source.format_), gray, blend,
                           cut ? std::nullopt : scissor_};

    const size texel = pixels.texture->texel;
    for (const auto& [area, texels, tint] : quads)
    {
        const float left = static_cast<float>(pixels.x) + texels.x;
        const float top = static_cast<float>(pixels.y) + texels.y;
        stretch across{area.x, area.x + area.width, left * texel.width, (left + texels.width) * texel.width};
        stretch up{area.y, area.y + area.height, (top + texels.height) * texel.height, top * texel.height};
        if (upright)
        {
            across.map(transform.a, transform.tx);
            up.map(transform.d, transform.ty);
            if (cut && !(across.cut_to(box.x, box.x + box.width) && up.cut_to(box.y, box.y + box.height)))
                continue;
        }
        const auto corner = [&](float x, float y, float texel_x, float texel_y) {
            return vertex{upright ? point{x, y} : transform({x, y}), {texel_x, texel_y}, tint};
        };
        put_quad(append_quad(state, tint), corner(across.start, up.end, across.start_texel, up.end_texel),
                 corner(across.start, up.start, across.start_texel, up.start_texel),
                 corner(across.end, up.end, across.end_texel, up.end_texel),
                 corner(across.end, up.start, across.end_texel, up.start_texel));
    }
}

void renderer::fill_polygon(std::span<const point> corners, color fill, blend_func blend, bool gray)
{
    if (corners.size() < 3)
        return;

    // The fan's triangles are drawn as a list, so that polygons join one batch.
    const point first = transform_(corners[0]);
    point previous = transform_(corners[1]);
    auto out = append({nullptr, shading::flat, gray, blend, scissor_}, (corners.size() - 2) * 3).begin();
    for (const point& corner : corners.subspan(2))
    {
        const point next = transform_(corner);
        *out++ = {first, {}, fill};
        *out++ = {std::exchange(previous, next), {}, fill};
        *out++ = {next, {}, fill};
    }
}

void renderer::draw_line_strip(std::span<const point> points, color stroke, blend_func blend, bool gray)
{
    if (points.size() < 2)
        return;

    auto out = append({nullptr, shading::flat, gray, blend, scissor_, line_width_}, (points.size() - 1) * 2).begin();
    for (std::size_t i = 1; i < points.size(); ++i)
    {
        *out++ = {transform_(points[i - 1]), {}, stroke};
        *out++ = {transform_(points[i]), {}, stroke};
    }
}

void renderer::set_line_width(float width)
{
    if (width > 0)
        line_width_ = width;
}

void renderer::begin_frame()
{
    recording_->clear();
}

void renderer::end_frame()
{
    take_view(*recording_);
    std::swap(recording_, last_frame_);
    recording_->clear();
    statistics_ = {backend().draw(*last_frame_), last_frame_->vertex_count};
}

image renderer::capture_last_frame()
{
    if (last_frame_->batches.empty())
        take_view(*last_frame_); // there may have been no frame yet

    // The swap has left the back buffer undefined, and the next frame starts by clearing it.
    backend().draw(*last_frame_);
    return gl_backend::read_viewport(*last_frame_);
}

void renderer::release_gl_objects()
{
    recording_->clear();
    last_frame_->clear();
    backend_.reset();
}

gl_backend& renderer::backend()
{
    if (!backend_)
        backend_ = std::make_unique<gl_backend>();
    return *backend_;
}

} // namespace engine
