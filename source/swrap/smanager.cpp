#include "sui/widget/smanager.h"

#include "bind/module.h"
#include "clib/log/log.h"
#include "sui/texture/reload_texture_manager.h"
#include "sui/texture/stexture_manager.h"
#include "sui/texture/texture_factory.h"
#include "sui/widget/slabel.h"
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

void set_stexture_enable_lazy(bool lazy, int work_time)
{
    sui::stexture_manager::get_instance().set_lazy_load(lazy);
    sui::stexture_manager::get_instance().set_work_time(work_time);
}

int get_stexture_enable_lazy(lua_State* L)
{
    lua_pushboolean(L, sui::stexture_manager::get_instance().is_lazy_load());
    lua_pushinteger(L, sui::stexture_manager::get_instance().get_work_time());
    return 2;
}

void smooth_reload_all_textures(int budget, std::string_view progress, std::string_view complete)
{
    sui::reload_texture_manager::get_instance().smooth_reload_all_textures(budget, progress, complete);
}

void declare_texture_settings(bind::module& module)
{
    using sui::texture_factory;

    module.function<&set_stexture_enable_lazy>("set_stexture_enable_lazy")
        .native<&get_stexture_enable_lazy>("get_stexture_enable_lazy")
        .function<[](int time) { texture_factory::get_instance().set_work_time(time); }>("set_tex_factory_time")
        .function<[] { return texture_factory::get_instance().get_work_time(); }>("get_tex_factory_time")
        .function<[] { sui::reload_texture_manager::get_instance().reload_all_textures(); }>("reload_all_textures")
        .function<&smooth_reload_all_textures>("smooth_reload_all_textures");
}

void declare_font_settings(bind::module& module)
{
    using fonts = sui::font_resources_manager;

    module.constant("slabel_encode_utf8", sui::slabel_encode_utf8)
        .constant("slabel_encode_gbk", sui::slabel_encode_gbk)
        .function<[](sui::slabel_encode mode) { sui::slabel::base_encode = mode; }>("set_font_encode")
        .function<[](unsigned time) { fonts::get_instance().set_keep_time(time); }>("set_font_lazy_destroy_time")
        .function<[](std::string_view name) { fonts::get_instance().set_default_font_name(name); }, bind::text_or_skip>(
            "set_default_font_name")
        .function<[](bool linear) { sui::font_texture::is_linear = linear; }>("set_font_texture_linear");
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
        .method<&smanager::set_is_show_status>("set_is_show_status")
        .method<&smanager::set_is_show_director_status>("set_is_show_director_status")
        .method<[](smanager&, const char*) {}>("set_script_name"); // nothing reads that name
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
    declare_texture_settings(module);
    declare_font_settings(module);
    declare_class(module);
    return module.open();
}

} // namespace swrap
