#include "sui/widget/strackbar.h"

#include "bind/module.h"
#include "swrap/modules.h"

namespace swrap
{

int luaopen_strackbar(lua_State* L)
{
    using sui::strackbar;

    bind::module module{L, "strackbar"};
    module.function<&clib::make_ref<strackbar>>("create_strackbar");
    module.type<strackbar, sui::sprogress>("strackbar");
    return module.open();
}

} // namespace swrap
