/*
 * Hands out square canvases from shared alpha textures, each page cut into a grid of places for
 * one canvas size and one filter. The pool keeps only weak references: canvases own their page's
 * texture, so an expired place is free. A request first drops dead pages, then looks for a free
 * place, and makes a new page when there is none.
 */
#include "engine/render/canvas_pool.h"

#include "engine/render/gpu.h"

#include <algorithm>

namespace engine
{

namespace
{

constexpr int shared_page_side = 1024;

/// Keeps filtering from reaching into the next canvas.
constexpr int gutter = 1;

int page_side(int canvas_side)
{
    return std::max(canvas_side, std::min(shared_page_side, get_gpu_capabilities().max_texture_side));
}

int places_across(int canvas_side)
{
    // The last canvas in a row needs no gutter, hence the one added to the page: 1025 / 101 gives
    // 10 canvases of side 100 on a page of 1024.
    return (page_side(canvas_side) + gutter) / (canvas_side + gutter);
}

std::shared_ptr<const texture_pixels> take_place(std::shared_ptr<const gl_texture> page, int side, int index)
{
    const int across = places_across(side);
    // Places count along rows: with side 100 and 10 across, index 13 lies at x 303, y 101.
    return std::make_shared<const texture_pixels>(
        texture_pixels{std::move(page), index % across * (side + gutter), index / across * (side + gutter)});
}

} // namespace

canvas_pool& canvas_pool::get_instance()
{
    static canvas_pool instance;
    return instance;
}

std::shared_ptr<const texture_pixels> canvas_pool::allocate(int side, texture_filter filter)
{
    if (!gl_texture::fits_gpu(side, side))
        return nullptr;
    // Pages also die with their GL context, even while canvases still hold them. After this every
    // listed texture can be locked.
    std::erase_if(pages_,
                  [](const page& listed)
                  {
                      const auto texture = listed.texture.lock();
                      return !texture || !texture->is_alive();
                  });

    for (page& open : pages_)
    {
        if (open.canvas_side != side || open.filter != filter)
            continue;
        const auto free = std::ranges::find_if(open.places, [](const auto& place) { return place.expired(); });
        if (free == open.places.end())
            continue;
        auto canvas = take_place(open.texture.lock(), side, static_cast<int>(free - open.places.begin()));
        // The place still shows its former canvas, so it is wiped before reuse.
        canvas->texture->write(canvas->x, canvas->y, image{pixel_format::a8, side, side});
        *free = canvas;
        return canvas;
    }

    auto texture = gl_texture::create(image{pixel_format::a8, page_side(side), page_side(side)}, filter);
    if (!texture)
        return nullptr;
    page& fresh = pages_.emplace_back(page{texture, side, filter, {}});
    fresh.places.resize(static_cast<std::size_t>(places_across(side)) * places_across(side));
    auto canvas = take_place(std::move(texture), side, 0);
    fresh.places.front() = canvas;
    return canvas;
}

} // namespace engine
