/*
 * Lets Lua scripts register and remove actors through the module "char_mgr". Each function takes
 * only the actor and applies one member function of the single `character_manager`, so scripts
 * never have to hold the manager.
 */
#include "app/modules/modules.h"
#include "bind/module.h"
#include "smap/actor/character_manager.h"

namespace
{

using smap::character_manager;

// The member is a template argument, so each instance is an ordinary function that
// `module.function` can bind by address.
template <auto Member>
void on_registry(smap::map_actor_control* actor)
{
    (character_manager::get_instance().*Member)(actor);
}

} // namespace

int luaopen_char_mgr(lua_State* L)
{
    bind::module module{L, "char_mgr"};
    module.type<character_manager>("character_manager", "character_manager");
    module.function<&on_registry<&character_manager::set_char>>("set_char")
        .function<&on_registry<&character_manager::add_player>>("add_player")
        .function<&on_registry<&character_manager::remove_player>>("remove_player")
        .function<&on_registry<&character_manager::add_actor>>("add_actor")
        .function<&on_registry<&character_manager::remove_actor>>("remove_actor")
        .function<&on_registry<&character_manager::add_static_actor>>("add_static_actor")
        .function<&on_registry<&character_manager::remove_static_actor>>("remove_static_actor");
    return module.open();
}
