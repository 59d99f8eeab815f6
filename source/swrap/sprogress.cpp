#include "sui/widget/sprogress.h"

#include "bind/module.h"
#include "swrap/modules.h"

namespace swrap
{

int luaopen_sprogress(lua_State* L)
{
    using sui::sprogress;

    bind::module module{L, "sprogress"};
    module.function<&clib::make_ref<sprogress>>("create_sprogress");
    module.type<sprogress, sui::scomponent>("sprogress")
        .method<&sprogress::change_value>("change_value")
        .method<&sprogress::add_value>("add_value")
        .method<&sprogress::set_min_max>("set_min_max")
        .method<&sprogress::get_min>("get_min")
        .method<&sprogress::get_max>("get_max")
        .method<&sprogress::get_cur_value>("get_cur_value")
        .method<&sprogress::set_offset>("set_offset")
        .method<&sprogress::set_track>("set_track");
    return module.open();
}

} // namespace swrap
