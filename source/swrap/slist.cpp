#include "sui/widget/slist.h"

#include "bind/module.h"
#include "swrap/modules.h"
#include "swrap/move_methods.h"

namespace swrap
{

int luaopen_slist(lua_State* L)
{
    using sui::sbase;
    using sui::slist;

    bind::module module{L, "slist"};
    module.function<&clib::make_ref<slist>>("create_slist");
    module.name_type<sui::sui_direction_style>("sui_direction_style");
    const auto type = module.type<slist, sui::scomponent>("slist");
    type.method<&slist::get_count>("get_count")
        .method<&slist::add_at>("add_at")
        .method<[](slist& self, sbase* item) { return self.add(item); }>("add_at_end")
        .overloads<[](slist& self, sbase* item) { return self.remove(item); },
                   [](slist& self, unsigned int pid) { return self.remove(pid); }>("remove")
        .method<&slist::remove_at>("remove_at")
        .method<&slist::remove_all>("remove_all")
        .method<&slist::get_at>("get_at")
        .method<&slist::set_offset>("set_offset")
        .method<&slist::get_offsetx>("get_offsetx")
        .method<&slist::get_offsety>("get_offsety")
        .method<&slist::set_width_height>("set_width_height")
        .method<&slist::get_direction_style>("get_direction_style")
        .method<&slist::set_direction_style>("set_direction_style")
        .method<&slist::need_boundary_detection>("need_boundary_detection")
        .method<&slist::child_layout>("child_layout")
        .method<&slist::get_cur_page>("get_cur_page")
        .method<&slist::set_cur_page>("set_cur_page")
        .method<&slist::move_page_effect>("move_page_effect")
        .method<&slist::move_page_svt>("move_page_svt")
        .method<&slist::move_page_sva>("move_page_sva")
        .method<&slist::move_page_sat>("move_page_sat");
    declare_move_methods(type);
    return module.open();
}

} // namespace swrap
