/*
 * Gives scripts the checkbox class and a function that makes one, and adds no methods to
 * scomponent's.
 */
#include "sui/widget/scheckbox.h"

#include "bind/module.h"
#include "swrap/modules.h"

namespace swrap
{

int luaopen_scheckbox(lua_State* L)
{
    bind::module module{L, "scheckbox"};
    module.function<&clib::make_ref<sui::scheckbox>>("create_scheckbox");
    module.type<sui::scheckbox, sui::scomponent>("scheckbox");
    return module.open();
}

} // namespace swrap
