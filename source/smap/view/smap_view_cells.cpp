// How cells come and go round the visible part of the map.
#include "clib/log/log.h"
#include "clib/math/saturate.h"
#include "smap/view/map_events.h"
#include "smap/view/smap_view.h"

#include <algorithm>

namespace smap
{
namespace
{

// Turns the visible rectangle into a range of cells, loads those that enter it and lets go of
// those that leave. A change of view or margin reaches `update_load_task`, which tells the script
// and then has `add_load_task` request the cells. Decoding ends later in
// `index_texture_create_complete`, which shows a cell if it is still wanted. A record in `cells_`
// goes from loading to loaded, and is erased on failure or release.
constexpr std::array index_names{"floor_index", "alpha_index", "night_index"};

/// The first cell and the one past the last, along one axis; nothing when the span lies off the map.
std::optional<std::pair<std::int32_t, std::int32_t>> cell_span(float start, float length, std::int32_t margin,
                                                               std::int32_t map_size, std::int32_t cell_size)
{
    const auto reach = static_cast<float>(margin);
    // With start 100, length 800, margin 50, a map of 2000 and cells of 256, this gives pixels 50
    // to 950 and so the range 0 to 4: the first is rounded down, the end up.
    const std::int32_t first = std::max(0, clib::saturate<std::int32_t>(start - reach));
    const std::int32_t last = std::min(clib::saturate<std::int32_t>(start + length + reach), map_size);
    // Written as a negation so that a NaN length is refused too. A span that ends just at pixel 0
    // passes, as the empty range 0 to 0.
    if (!(length > 0) || last < first)
        return std::nullopt;
    return std::pair{first / cell_size, (last + cell_size - 1) / cell_size};
}

} // namespace

map_sbase_array& smap_view::cell_layer(cell_image image)
{
    // The order must follow the values of `cell_image`, as must that of `index_names`.
    return *std::array{&floor_images_, &mask_images_, &night_images_}[image];
}

void smap_view::update_view_rect(const sui::srect& visible)
{
    view_rect_ = visible;
    update_load_task();
}

void smap_view::set_view_extend(std::int32_t x, std::int32_t y)
{
    margin_ = {x, y};
    update_load_task();
}

std::optional<grid_rect> smap_view::choose_cells() const
{
    if (!map_)
        return std::nullopt;
    const auto columns = cell_span(view_rect_.x, view_rect_.width, margin_.x, map_->map_width, map_->cell_size);
    const auto rows = cell_span(view_rect_.y, view_rect_.height, margin_.y, map_->map_height, map_->cell_size);
    if (!columns || !rows)
        return std::nullopt;
    return grid_rect{columns->first, rows->first, columns->second, rows->second};
}

void smap_view::update_load_task()
{
    const std::optional<grid_rect> area = choose_cells();
    // With the view off the map the last area stays, and so do its cells. The comparison makes it
    // cheap to call this whenever the view is updated.
    if (!area || *area == chosen_area_)
        return;
    // Set before the script runs, so that a callback which leads back here with the same area
    // returns at once.
    chosen_area_ = *area;

    const std::uint16_t uname = uname_;
    const std::int32_t size = map_->cell_size;
    script_modify_show_rect(area->left * size, area->top * size, (area->right - area->left) * size,
                            (area->bottom - area->top) * size, modify_show_rect_script_);
    // The script may have let go of the map, which `add_load_task` reads, or moved the view, in
    // which case the nested call has already dealt with the newer area.
    if (uname_ == uname && chosen_area_ == *area && !area->is_empty())
        add_load_task();
}

bool smap_view::is_shown(std::int32_t cell) const
{
    return !shown_area_.is_empty() &&
           shown_area_.contains({cell % map_->get_cells_across(), cell / map_->get_cells_across()});
}

void smap_view::add_load_task()
{
    const std::int32_t across = map_->get_cells_across();
    // A start point serves one load. Without one, -1 becomes 0 below and the order starts from
    // cell (0, 0).
    const grid_point start = std::exchange(start_point_, no_start_point);
    const grid_point centre{std::max(start.x, 0) / map_->cell_size, std::max(start.y, 0) / map_->cell_size};
    const cell_list previous = std::exchange(shown_cells_, grid_util::get_spread_order(chosen_area_, across, centre));

    // `shown_area_` is still the old one here, so animated items are counted just for cells that
    // enter. Counting these before the leaving cells are released keeps an item alive that both
    // list.
    for (const std::int32_t cell : shown_cells_)
    {
        request_cell(cell);
        if (!is_shown(cell))
            show_external_by_index(cell, true);
    }
    shown_area_ = chosen_area_;
    for (const std::int32_t cell : previous)
    {
        if (is_shown(cell))
            continue;
        release_by_index(cell);
        release_external_by_index(cell);
    }

    if (files_.may_need_downloads())
    {
        files_.set_first_down(shown_cells_);
        files_.set_idle_down(grid_util::get_spread_order({0, 0, across, map_->get_cells_down()}, across, centre));
    }
    request_bitmaps();
}

void smap_view::down_complete(std::int32_t cell)
{
    if (is_shown(cell))
        request_cell(cell);
}

void smap_view::request_cell(std::int32_t cell)
{
    const auto known = cells_.find(cell);
    if ((known != cells_.end() && (known->second.loading || known->second.loaded)) || !files_.is_exist_by_index(cell))
        return;

    image_request request;
    for (const cell_image image : all_cell_images)
    {
        const smap_image_block& block = map_->cell_images[image];
        request.add(image, block.mode == storage_mode::separate ? file_source(block, files_.get_cell_path(image, cell))
                                                                : embedded_source(block, cell));
    }
    if (decode(std::move(request),
               [this, cell](const auto& textures) { index_texture_create_complete(cell, textures); }))
    {
        cells_[cell].loading = true;
        ++pending_cells_;
    }
}

void smap_view::index_texture_create_complete(std::int32_t cell, const slotted_textures& textures)
{
    const bool failed = std::ranges::any_of(textures, [](const auto& slot) { return slot && !*slot; });
    if (failed)
        files_.forget(cell); // a damaged file has been deleted, and is to be fetched again

    // `release_by_index` leaves a loading record alone, so a cell that left the view meanwhile is
    // cleaned up here.
    if (failed || !is_shown(cell))
        cells_.erase(cell);
    else if (!cells_[cell].loaded)
        show_by_index(cell, textures);

    if (--pending_cells_ == 0)
        script_index_task_complete(*this, index_task_script_);
}

void smap_view::show_by_index(std::int32_t cell, const slotted_textures& textures)
{
    map_grid_sprite_info& record = cells_[cell];
    record.loading = false;
    record.loaded = true;

    for (const cell_image image : all_cell_images)
    {
        // The list ends at the last slot asked for: with a floor image alone its size is 1.
        if (image >= textures.size() || !textures[image])
        {
            if (!files_.get_cell_path(image, cell).empty())
                clib::log::print_error("[smap_view] error %s %s:%d, mappath:%s ", "index_texture_create_complete",
                                       index_names[image], cell, map_->path.c_str());
            continue;
        }

        const engine::texture& texture = **textures[image];
        // A texture 260 wide with a border of 2 shows 256 pixels, starting at 2.
        const std::int32_t width = std::max(0, texture.get_width() - 2 * map_->texture_border);
        const std::int32_t height = std::max(0, texture.get_height() - 2 * map_->texture_border);
        const auto border = static_cast<float>(map_->texture_border);

        sui::simage& shown = *(record.images[image] = clib::make_ref<sui::simage>());
        shown.set_stexture(count_in(*textures[image]),
                           {border, border, static_cast<float>(width), static_cast<float>(height)});
        shown.set_width_height(width, height);
        // Cell 23 of a map 10 cells across is column 3, row 2; with cells of 256 it stands at
        // (768, 512).
        shown.set_position(cell % map_->get_cells_across() * map_->cell_size,
                           cell / map_->get_cells_across() * map_->cell_size);
        cell_layer(image).push_back(shown);
    }
}

void smap_view::release_by_index(std::int32_t cell)
{
    const auto record = cells_.find(cell);
    if (record == cells_.end() || record->second.loading)
        return;
    for (const cell_image image : all_cell_images)
    {
        if (sui::simage* shown = record->second.images[image].get())
        {
            count_out(*shown->get_stexture()); // which waits its turn in the release queue
            cell_layer(image).remove(*shown);
        }
    }
    cells_.erase(record);
}

} // namespace smap
