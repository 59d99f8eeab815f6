// Where the application, the actors and the scripts reach the map. GL thread only.
#pragma once

#include "smap/map_view_manager.h"
#include "smap/world_map.h"

namespace sui
{
class sanimation;
}

namespace smap
{

class map_manager
{
public:
    /// It is never destroyed; `destroy_map_view` empties it.
    static map_manager& get_instance();

    void create_map_view() { views_.create_map(); }
    void destroy_map_view() { views_.destroy_map(); }

    map_view_manager& get_view_manager() { return views_; }
    world_map& get_world_map() { return world_; }

    /// Puts an animation into the depth layer, on a tile. Nothing happens without a view.
    void insert_npc(sui::sanimation& animation, grid_point tile);

    /// A new animation that plays `state` on a tile: in the depth layer, or among the floor objects. Null without a
    /// view.
    clib::ref<sui::sanimation> insert_sprite(std::uint16_t state, grid_point tile);
    clib::ref<sui::sanimation> insert_jump(std::uint16_t state, grid_point tile);

private:
    map_manager() = default;

    clib::ref<sui::sanimation> create_playing(std::uint16_t state, grid_point tile) const;

    map_view_manager views_;
    world_map world_;
};

} // namespace smap
