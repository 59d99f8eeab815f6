/*
 * Steps the player before the other actors, which are walked from a snapshot, so one that a hook
 * adds waits for the next update.
 */
#include "smap/actor/character_manager.h"

namespace smap
{

character_manager& character_manager::get_instance()
{
    static auto* const instance = new character_manager; // never destroyed: the teardown clears it
    return *instance;
}

void character_manager::add(actor_set& set, map_actor_control* actor)
{
    if (actor)
        set.emplace(actor, actor);
}

void character_manager::update(std::uint32_t tick)
{
    // The local reference keeps the player alive if a hook replaces it or clears the manager
    // during its step.
    if (const clib::ref<map_actor_control> player = player_)
        player->get_ani_ctrl().update_in_map(tick);

    for (const auto& [key, actor] : clib::snapshot(actors_))
    {
        if (actors_.contains(key)) // a hook may remove any of them
            actor->get_ani_ctrl().update_in_map(tick);
    }
}

void character_manager::clear()
{
    player_.reset();
    actors_.clear();
    static_actors_.clear();
}

} // namespace smap
