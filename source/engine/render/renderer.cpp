#include "engine/render/renderer.h"

#include "engine/director/view.h"
#include "engine/render/gl_backend.h"
#include "engine/render/texture.h"

#include <algorithm>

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
    if (frame.batches.empty() || frame.batches.back().state != state || frame.batches.back().scissor != scissor_)
        frame.batches.push_back({state, scissor_, nullptr, frame.vertex_count, 0});
    frame.batches.back().vertex_count += count;

    frame.vertex_count += count;
    if (frame.vertex_count > frame.vertices.size())
        frame.vertices.resize(frame.vertex_count + frame.vertex_count / 2);
    return std::span{frame.vertices}.subspan(frame.vertex_count - count, count);
}

void renderer::draw_quads(const texture& source, std::span<const quad> quads, blend_func blend, bool gray)
{
    if (quads.empty() || !source.is_loaded())
        return;

    auto out = append({source.pixels_.get(), shading_of(source.format_), gray, blend}, quads.size() * 4).begin();
    if (auto& held = recording_->batches.back().held_pixels; !held)
        held = source.pixels_;

    const affine transform = transform_;
    for (const quad& corners : quads)
    {
        for (const vertex& corner : corners)
            *out++ = {transform(corner.position), corner.texel, corner.tint};
    }
}

void renderer::fill_polygon(std::span<const point> corners, color fill, blend_func blend, bool gray)
{
    if (corners.size() < 3)
        return;

    // Two triangles of the fan make a quad, so polygons join one batch; an odd last triangle gets an empty partner.
    const std::size_t last = corners.size() - 1;
    auto out = append({nullptr, shading::flat, gray, blend}, last / 2 * 4).begin();
    for (std::size_t i = 1; i < last; i += 2)
    {
        for (const std::size_t corner : {i, std::size_t{0}, i + 1, std::min(i + 2, last)})
            *out++ = {transform_(corners[corner]), {}, fill};
    }
}

void renderer::draw_line_strip(std::span<const point> points, color stroke, blend_func blend, bool gray)
{
    if (points.size() < 2)
        return;

    auto out = append({nullptr, shading::flat, gray, blend, line_width_}, (points.size() - 1) * 2).begin();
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
