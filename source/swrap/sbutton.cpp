/*
 * Gives scripts the button class and a function that makes one; its methods come from scomponent.
 */
#include "sui/widget/sbutton.h"

#include "bind/module.h"
#include "swrap/modules.h"

namespace swrap
{

int luaopen_sbutton(lua_State* L)
{
    bind::module module{L, "sbutton"};
    module.function<&clib::make_ref<sui::sbutton>>("create_sbutton");
    module.type<sui::sbutton, sui::scomponent>("sbutton");
    return module.open();
}

} // namespace swrap
