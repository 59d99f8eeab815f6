#include "sui/widget/smanager.h"

#include "bind/module.h"
#include "clib/log/log.h"
#include "swrap/modules.h"
#include "swrap/push_widget.h"

namespace swrap
{
namespace
{

using sui::sbase;
using sui::smanager;

/// Whatever is neither a string nor a number counts as empty.
std::string_view text_at(lua_State* L, int index)
{
    return clib::text_or_empty(lua_tostring(L, index));
}

int load_lib(lua_State* L)
{
    bind::check_count(L, "sui::smanager::load_lib", 1, 1);
    return lua_push_sbase(L, smanager::get_instance().load_lib(text_at(L, 1)).get());
}

int down_lib(lua_State* L)
{
    bind::check_count(L, "sui::smanager::down_lib", 2, 3);
    return lua_push_sbase(L, smanager::get_instance().down_lib(text_at(L, 1), text_at(L, 2), text_at(L, 3)).get());
}

void declare_clocks(bind::module& module)
{
    module.function<&smanager::get_cur_time>("smanager_get_cur_time", "sui::smanager::get_cur_time")
        .function<[](float rate) { smanager::get_instance().set_anim_tick_rate(rate); }>("set_anim_tick_rate")
        .function<[] { return smanager::get_instance().get_anim_tick_rate(); }>("get_anim_tick_rate")
        .function<[](float rate) { smanager::get_instance().set_ui_tick_rate(rate); }>("set_ui_tick_rate")
        .function<[] { return smanager::get_instance().get_ui_tick_rate(); }>("get_ui_tick_rate");
}

void declare_class(bind::module& module)
{
    module.type<smanager, sui::sabstract>("smanager")
        .overloads<[](smanager& self, sbase* widget) { return self.show_sui(widget); }, &smanager::show_sui>("show_sui",
                                                                                                             {1, 0})
        .method<&smanager::hide_sui>("hide_sui")
        .method<&smanager::unload_lib>("unload_lib")
        .method<&smanager::set_default_ui_path>("set_default_ui_path")
        .method<&smanager::set_event_script>("set_event_script")
        .method<&smanager::drag_start>("drag_start")
        .method<&smanager::set_script_touch_only>("set_script_touch_only")
        .method<&smanager::clear_script_touch_only>("clear_script_touch_only")
        .method<&smanager::clear_all_script_touch_only>("clear_all_script_touch_only")
        .method<&smanager::get_script_touch_only>("get_script_touch_only")
        .method<&smanager::set_draw_only>("set_draw_only")
        .method<&smanager::get_draw_only>("get_draw_only")
        .method<&smanager::clear_event>("clear_event")
        // These three only check their arguments.
        .method<[](smanager&, bool) {}>("set_is_show_status")
        .method<[](smanager&, bool) {}>("set_is_show_director_status")
        .method<[](smanager&, const char*) {}>("set_script_name");
}

} // namespace

int luaopen_smanager(lua_State* L)
{
    bind::module module{L, "smanager"};
    module.function<[] { return &smanager::get_instance(); }>("smanager_get_instance", "sui::smanager::get_instance")
        .function<[](const char*) {}>("sprint")
        .function<&clib::log::sprint_ex>("sprint_ex")
        .native<&load_lib>("load_lib")
        .native<&down_lib>("down_lib");
    declare_clocks(module);
    declare_class(module);
    return module.open();
}

} // namespace swrap
