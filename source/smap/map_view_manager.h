// The map view, with the conversions and the path finder of the map that it loaded last. GL thread only.
#pragma once

#include "clib/memory/refobject.h"
#include "smap/astar/astar.h"

namespace smap
{

class smap_view;

/// Before the first map every conversion gives (0, 0) and no path is found. After it, both outlive the map itself.
class map_view_manager
{
public:
    map_view_manager();
    map_view_manager(const map_view_manager&) = delete;
    map_view_manager& operator=(const map_view_manager&) = delete;
    ~map_view_manager();

    /// Makes the view and shows it; and empties it, hides it and forgets all about its maps.
    void create_map();
    void destroy_map();

    /// Null unless it is between those two. Without it, the next three do nothing.
    smap_view* get_map_view() const { return view_.get(); }

    /// The cells load outward from `start`, a tile or a pixel point. A file that can't be read leaves no map.
    void change_map(std::string_view file, grid_point start, bool pixel);

    /// Drops the map and every widget on it.
    void free_map_data();

    /// Puts a pixel point at the view's top left corner.
    void set_view_point(float x, float y);

    /// Of the last map; zeros before the first.
    std::int32_t get_tilewidth() const { return tile_.width; }
    std::int32_t get_tileheight() const { return tile_.height; }

    /// Whether the depth layer, the fly layer and the icons are drawn. False without a view.
    void set_sprites_visible(bool visible);
    bool get_sprites_visible() const;

    /// From a tile to its pixel point, and back.
    grid_point get_map_pixel_point(grid_point tile) const;
    grid_point get_map_map_point(grid_point pixel) const;

    /// From logic points to pixel points, and back.
    point_list convert_to_pixel_point(point_list points) const;
    point_list convert_to_direct_logic_point(point_list points) const;

    /// Between pixel points, the path begins at the start's logic cell, and is empty when it wouldn't leave that.
    /// Between tiles, it is the tiles after the start. Empty when there is no way.
    point_list find_path(grid_point from, grid_point to, bool pixel);

private:
    using conversion = grid_point (point_convert_util::*)(grid_point) const;

    bool init_tile_data();
    grid_point convert(conversion how, grid_point point) const;
    point_list convert(conversion how, point_list points) const;

    clib::ref<smap_view> view_;
    tile_size tile_{};
    std::optional<point_convert_util> converter_;
    astar::astar finder_;
};

} // namespace smap
