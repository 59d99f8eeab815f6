/*
 * Gives the rest of the program one shared map and puts animations on its tiles. Tiles become
 * pixel positions through the view manager, and the animation then goes to a layer of the current
 * view. Without a view nothing is placed.
 */
#include "smap/map_manager.h"

#include "smap/view/smap_view.h"
#include "sui/animation/sanimation.h"

namespace smap
{

map_manager& map_manager::get_instance()
{
    static auto* const instance = new map_manager;
    return *instance;
}

void map_manager::insert_npc(sui::sanimation& animation, grid_point tile)
{
    smap_view* const view = views_.get_map_view();
    if (!view)
        return;
    // The layer refuses an animation that has another parent, yet its position is set all the
    // same.
    view->add_node_to_depth_layer(animation);
    const auto [x, y] = views_.get_map_pixel_point(tile);
    animation.set_position(x, y);
}

clib::ref<sui::sanimation> map_manager::create_playing(std::uint16_t state, grid_point tile) const
{
    // Both callers rely on this null: a result tells them that get_map_view() can be dereferenced.
    if (!views_.get_map_view())
        return nullptr;
    auto animation = clib::make_ref<sui::sanimation>();
    animation->play();
    animation->set_curr_state(state, false);
    animation->set_curr_frame(0);
    // Before a first map is loaded, this is (0, 0).
    const auto [x, y] = views_.get_map_pixel_point(tile);
    animation->set_position(x, y);
    return animation;
}

clib::ref<sui::sanimation> map_manager::insert_sprite(std::uint16_t state, grid_point tile)
{
    clib::ref<sui::sanimation> animation = create_playing(state, tile);
    if (animation)
        views_.get_map_view()->add_node_to_depth_layer(*animation);
    return animation;
}

clib::ref<sui::sanimation> map_manager::insert_jump(std::uint16_t state, grid_point tile)
{
    clib::ref<sui::sanimation> animation = create_playing(state, tile);
    if (animation)
        views_.get_map_view()->add_node_to_floor(*animation);
    return animation;
}

} // namespace smap
