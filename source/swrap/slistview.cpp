#include "sui/widget/slistview.h"

#include "bind/module.h"
#include "swrap/modules.h"

namespace swrap
{

int luaopen_slistview(lua_State* L)
{
    using sui::slistview;

    bind::module module{L, "slistview"};
    module.function<&clib::make_ref<slistview>>("create_slistview");
    module.type<slistview, sui::slist>("slistview");
    return module.open();
}

} // namespace swrap
