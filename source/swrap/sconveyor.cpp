#include "sui/widget/sconveyor.h"

#include "bind/module.h"
#include "swrap/modules.h"

namespace swrap
{

int luaopen_sconveyor(lua_State* L)
{
    using sui::sconveyor;

    bind::module module{L, "sconveyor"};
    module.function<&clib::make_ref<sconveyor>>("create_sconveyor");
    module.name_type<sui::sui_convey_model>("sui_convey_model");
    module.type<sconveyor, sui::sbase>("sconveyor")
        .method<&sconveyor::set_speed>("set_speed")
        .method<&sconveyor::add>("add")
        .method<&sconveyor::remove>("remove")
        .method<&sconveyor::set_convey_model>("set_convey_model")
        .method<&sconveyor::set_script_conveyed>("set_script_conveyed");
    return module.open();
}

} // namespace swrap
