#include "sui/widget/sflop.h"

#include "bind/module.h"
#include "swrap/modules.h"

namespace swrap
{

int luaopen_sflop(lua_State* L)
{
    using sui::sbase;
    using sui::sflop;

    bind::module module{L, "sflop"};
    module.function<&clib::make_ref<sflop>>("create_sflop");
    module.type<sflop, sui::scomponent>("sflop")
        .overloads<[](sflop& self, sbase* item) { return self.insert(item); }, &sflop::insert>("insert")
        .overloads<[](sflop& self, sbase* item) { return self.remove(item); },
                   [](sflop& self, unsigned int index) { return self.remove(index); }>("remove")
        .method<&sflop::remove_all>("remove_all")
        .method<&sflop::get_interval_x>("get_interval_x")
        .method<&sflop::get_interval_y>("get_interval_y")
        .method<&sflop::set_interval_x>("set_interval_x")
        .method<&sflop::set_interval_y>("set_interval_y")
        .method<&sflop::get_interval_scale_x>("get_interval_scale_x")
        .method<&sflop::get_interval_scale_y>("get_interval_scale_y")
        .method<&sflop::set_interval_scale_x>("set_interval_scale_x")
        .method<&sflop::set_interval_scale_y>("set_interval_scale_y")
        .method<&sflop::set_interval_scale>("set_interval_scale");
    return module.open();
}

} // namespace swrap
