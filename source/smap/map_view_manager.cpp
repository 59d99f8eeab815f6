/*
 * Owns the map view and keeps the tile size, point conversions and path finder in step with the
 * map it shows. change_map drops the old map, loads the new one and only then builds these from
 * it. Conversions go through one helper that takes a pointer to the wanted method, and find_path
 * runs on logic points with a conversion at either end.
 */
#include "smap/map_view_manager.h"

#include "smap/view/smap_view.h"

namespace smap
{

map_view_manager::map_view_manager() = default;

map_view_manager::~map_view_manager()
{
    destroy_map();
}

void map_view_manager::create_map()
{
    constexpr std::int32_t preload_margin = 128;
    if (view_)
        return;
    view_ = clib::make_ref<smap_view>();
    view_->show();
    view_->set_view_extend(preload_margin, preload_margin);
}

void map_view_manager::destroy_map()
{
    if (!view_)
        return;
    free_map_data();
    // view_ is null before hide() runs, so whatever that sets off finds no view; the exchanged
    // reference lasts until the statement ends.
    std::exchange(view_, nullptr)->hide();
    tile_ = {};
    converter_.reset();
    finder_.dispose();
}

void map_view_manager::change_map(std::string_view file, grid_point start, bool pixel)
{
    if (!view_)
        return;
    view_->set_mapfile(file);
    // Dropping the old map leaves the stored file name alone, so the load below still finds it.
    // When the load fails, the old map is gone but its conversions and path finder remain.
    free_map_data();
    if (!view_->load_async_start())
        return;
    if (!init_tile_data())
        return view_->release_curr_map();

    // A start tile can be converted only now, since init_tile_data has just set up the new map's
    // converter.
    const grid_point first = pixel ? start : get_map_pixel_point(start);
    view_->set_start_load_pos(first.x, first.y);
}

/// False when there is no memory for the grid.
bool map_view_manager::init_tile_data()
try
{
    const smap_resource& map = *view_->get_resource();
    // The grid comes first because it is what may run out of memory: on failure converter_ and
    // tile_ are still those of the previous map.
    finder_.init(map_tile_util::get_map_barrier(map.get_rows(), map.get_columns(), view_->get_map_block_data()));
    converter_.emplace(map.map_height, map.tile);
    tile_ = map.tile;
    return true;
}
catch (const std::bad_alloc&)
{
    return false;
}

void map_view_manager::free_map_data()
{
    if (!view_)
        return;
    view_->release_curr_map();
    view_->clear_all_sprite();
}

void map_view_manager::set_view_point(float x, float y)
{
    // The local reference keeps the view alive should one of these calls end in destroy_map.
    if (const clib::ref<smap_view> view = view_)
    {
        view->update_view_rect({x, y, view->get_view_rect().width, view->get_view_rect().height});
        // Shifting the view the other way brings the point to the corner: for (300, 200) the view
        // goes to (-300, -200).
        view->set_win_position(-x, -y);
    }
}

void map_view_manager::set_sprites_visible(bool visible)
{
    if (view_)
        visible ? view_->show_depth_layer() : view_->hide_depth_layer();
}

bool map_view_manager::get_sprites_visible() const
{
    return view_ && view_->depth_layer_is_visible();
}

grid_point map_view_manager::convert(conversion how, grid_point point) const
{
    return converter_ ? (*converter_.*how)(point) : grid_point{};
}

// Works on its own copy, so find_path can pass the finder's list without changing it.
point_list map_view_manager::convert(conversion how, point_list points) const
{
    for (grid_point& point : points)
        point = convert(how, point);
    return points;
}

grid_point map_view_manager::get_map_pixel_point(grid_point tile) const
{
    return convert(&point_convert_util::map_to_pixel_point, tile);
}

grid_point map_view_manager::get_map_map_point(grid_point pixel) const
{
    return convert(&point_convert_util::pixel_to_map_point, pixel);
}

point_list map_view_manager::convert_to_pixel_point(point_list points) const
{
    return convert(&point_convert_util::logic_to_pixel_point, std::move(points));
}

point_list map_view_manager::convert_to_direct_logic_point(point_list points) const
{
    return convert(&point_convert_util::pixel_to_logic_point, std::move(points));
}

point_list map_view_manager::find_path(grid_point from, grid_point to, bool pixel)
{
    const conversion to_logic =
        pixel ? &point_convert_util::pixel_to_logic_point : &point_convert_util::map_to_logic_point;
    const grid_point start = convert(to_logic, from);
    const point_list* found = finder_.find(start, convert(to_logic, to));
    if (!found)
        return {};
    if (!pixel)
        return convert(&point_convert_util::logic_to_map_point, *found);

    // The finder's list is compared with the start alone, then appended to it: from (5,5), a
    // result of (6,5), (7,5) becomes three points, while a result of just (5,5) gives an empty
    // path.
    point_list path{start};
    if (*found == path)
        return {};
    path.insert(path.end(), found->begin(), found->end());
    return convert_to_pixel_point(std::move(path));
}

} // namespace smap
