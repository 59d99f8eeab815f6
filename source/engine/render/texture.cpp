/*
 * Ties texture objects to pixels on the GPU, which can be replaced, dropped or lost while the
 * object stays. `create` lists a texture by its pid and `load` gives it a GL texture of its own,
 * while a canvas takes its place from `canvas_pool` and is not listed. The registry holds bare
 * pointers, so being listed keeps no texture alive.
 */
#include "engine/render/texture.h"

#include "engine/render/canvas_pool.h"

#include <map>

namespace engine
{

namespace
{

std::map<std::int32_t, texture*>& registry()
{
    static auto& textures = *new std::map<std::int32_t, texture*>; // never destroyed: statics may hold textures
    return textures;
}

} // namespace

clib::ref<texture> texture::create()
{
    clib::ref<texture> created = clib::adopt(new texture);
    registry().emplace(created->get_pid(), created.get());
    return created;
}

clib::ref<texture> texture::create_canvas(int side, texture_filter filter)
{
    clib::ref<texture> canvas = clib::adopt(new texture);
    canvas->pixels_ = canvas_pool::get_instance().allocate(side, filter);
    canvas->width_ = canvas->height_ = side;
    canvas->format_ = pixel_format::a8;
    return canvas->pixels_ ? canvas : nullptr;
}

texture::~texture()
{
    // For a canvas there is no entry, and erasing a missing key does nothing.
    registry().erase(get_pid());
}

bool texture::load(const image& source)
{
    // The upload comes first, so that a refusal leaves the old pixels, size and format in place.
    auto loaded = gl_texture::create(source, texture_filter::linear);
    if (!loaded)
        return false;
    // A new holder replaces the old one instead of changing it, because recorded frames may still
    // share the old pixels.
    pixels_ = std::make_shared<const texture_pixels>(texture_pixels{std::move(loaded)});
    width_ = source.width;
    height_ = source.height;
    format_ = source.format;
    premultiplied_ = source.premultiplied;
    return true;
}

void texture::write(int x, int y, const image& patch)
{
    // The patch is shifted by the canvas's own place on the GL texture: for a canvas at (64, 32),
    // a patch at (3, 5) lands at (67, 37).
    if (is_loaded())
        pixels_->texture->write(pixels_->x + x, pixels_->y + y, patch);
}

bool texture::is_loaded() const
{
    return pixels_ && pixels_->texture->is_alive();
}

clib::vector<std::int32_t> texture::list()
{
    clib::vector<std::int32_t> pids;
    pids.reserve(registry().size());
    for (const auto& entry : registry())
        pids.push_back(entry.first);
    return pids;
}

texture* texture::find(std::int32_t pid)
{
    const auto found = registry().find(pid);
    return found == registry().end() ? nullptr : found->second;
}

} // namespace engine
