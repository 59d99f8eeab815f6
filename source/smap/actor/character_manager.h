// The actors of the game: it keeps them alive, and walks them once a frame. GL thread only.
#pragma once

#include "clib/memory/map.h"
#include "smap/actor/map_actor_control.h"

namespace smap
{

class character_manager
{
public:
    static character_manager& get_instance();

    /// The player, or null. One that is also among the actors is stepped twice.
    void set_char(map_actor_control* actor) { player_ = actor; }

    /// Null, adding a member and removing a stranger all do nothing. Static actors are held but never stepped.
    void add_actor(map_actor_control* actor) { add(actors_, actor); }
    void remove_actor(map_actor_control* actor) { actors_.erase(actor); }
    void add_player(map_actor_control* actor) { add_actor(actor); }
    void remove_player(map_actor_control* actor) { remove_actor(actor); }
    void add_static_actor(map_actor_control* actor) { add(static_actors_, actor); }
    void remove_static_actor(map_actor_control* actor) { static_actors_.erase(actor); }

    void update(std::uint32_t tick);
    void clear();

private:
    using actor_set = clib::map<const map_actor_control*, clib::ref<map_actor_control>>;

    character_manager() = default;

    static void add(actor_set& set, map_actor_control* actor);

    clib::ref<map_actor_control> player_;
    actor_set actors_;
    actor_set static_actors_;
};

} // namespace smap
