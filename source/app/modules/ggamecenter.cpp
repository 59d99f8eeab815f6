#include "app/modules/modules.h"
#include "app/services/game_center.h"
#include "bind/module.h"

int luaopen_ggamecenter(lua_State* L)
{
    bind::module module{L, "ggamecenter"};
    module.qualify_functions("gamecenter::");
    module.function<&gamecenter::authenticate>("authenticate");
    module.function<[](std::string_view name) { gamecenter::manager::get_instance().set_listener(name); }>(
        "set_listener");
    return module.open();
}
