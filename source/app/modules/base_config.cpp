/*
 * Applies a Lua table of settings to the engine's director and the UI's managers.
 * `set_base_config` checks its argument and then reads one key after another through `field`,
 * which yields an empty optional for a missing or unsuitable value, so that setting is left alone.
 * Each read leaves the Lua stack as it found it, which the fixed index 1 and the returned table
 * depend on.
 */
#include "app/modules/base_config.h"

#include "bind/errors.h"
#include "clib/math/saturate.h"
#include "clib/memory/containers.h"
#include "engine/director/director.h"
#include "sui/animation/animated_resource_manager.h"
#include "sui/font/font_resources_manager.h"
#include "sui/texture/stexture_manager.h"
#include "sui/texture/texture_factory.h"
#include "sui/widget/smanager.h"

#include <optional>

namespace app
{
namespace
{

/// A key of the table at the bottom of the stack, by ordinary indexing, as an int, a bool or a clib::string.
template <class T>
std::optional<T> field(lua_State* L, const char* key)
{
    std::optional<T> value;
    lua_getfield(L, 1, key);
    if constexpr (std::is_same_v<T, int>)
    {
        // Lua also accepts a string that reads as a number here, so "30" works like 30. The
        // conversion goes through `saturate` because a plain cast of a double beyond int's range
        // is undefined.
        if (lua_isnumber(L, -1))
            value = clib::saturate<int>(lua_tonumber(L, -1));
    }
    else if constexpr (std::is_same_v<T, bool>)
    {
        // Only a real boolean counts: 1 or "true" leaves the value empty.
        if (lua_isboolean(L, -1))
            value = lua_toboolean(L, -1) != 0;
    }
    else if (lua_isstring(L, -1))
    {
        // Numbers pass this test too and arrive as text. The text must be taken before the pop
        // below, since Lua guarantees the pointer only while the value is on the stack.
        value = lua_tostring(L, -1);
    }
    // Pops exactly the one value that `lua_getfield` pushed, which is nil for a missing key, so
    // this is needed on every path.
    lua_pop(L, 1);
    return value;
}

/// The two keys act only together.
void configure_lazy_loading(lua_State* L)
{
    // Both keys are read before either setting is touched, so a table with only one of them
    // changes nothing.
    const auto lazy = field<bool>(L, "stexture_lazy_load");
    const auto time = field<int>(L, "stexture_lazy_work_time");
    if (!lazy || !time)
        return;
    sui::stexture_manager::get_instance().set_lazy_load(*lazy);
    sui::stexture_manager::get_instance().set_work_time(*time);
}

void configure_ui_root(lua_State* L)
{
    sui::smanager& root = sui::smanager::get_instance();
    // The condition tests whether the key was given, not its value: false is applied just like
    // true.
    if (const auto on = field<bool>(L, "sui_filter_by_scene"))
        root.set_filter_by_scene(*on);
    if (const auto on = field<bool>(L, "sui_filter_by_screen"))
        root.set_filter_by_screen(*on);
    if (const auto path = field<clib::string>(L, "sui_default_ui_path"))
        root.set_default_ui_path(path->c_str());
    if (const auto on = field<bool>(L, "sui_is_show_status_info"))
        root.set_is_show_status(*on);
    if (const auto on = field<bool>(L, "sui_is_show_director_status_info"))
        root.set_is_show_director_status(*on);
}

} // namespace

void set_fps(int fps)
{
    // The rate becomes the time per frame, so 50 gives 0.02. The check also keeps zero out of the
    // division.
    if (fps > 0)
        engine::director::get_instance().set_animation_interval(1.0f / static_cast<float>(fps));
}

int set_base_config(lua_State* L)
{
    // With exactly one argument the table is both the bottom and the top of the stack: `field`
    // finds it at index 1, and the return below hands back the top.
    bind::check_count(L, "set_base_config", 1, 1);
    if (!lua_istable(L, 1))
        bind::raise(L, "set_base_config: argument is not table");

    if (const auto time = field<int>(L, "texure_factory_work_time"))
        sui::texture_factory::get_instance().set_work_time(*time);
    if (const auto fps = field<int>(L, "fps"))
        set_fps(*fps);
    configure_lazy_loading(L);
    if (const auto time = field<int>(L, "sfont_texture_lazy_destroy_time"))
        sui::font_resources_manager::get_instance().set_keep_time(static_cast<std::uint32_t>(*time));
    if (const auto name = field<clib::string>(L, "sfont_default_font_name"))
        sui::font_resources_manager::get_instance().set_default_font_name(*name);
    if (const auto time = field<int>(L, "sani_resource_lazy_destroy_time"))
        sui::animated_resource_manager::get_instance().set_keep_time(static_cast<std::uint32_t>(*time));
    configure_ui_root(L);
    // One result: the table, which is on top again because the reads above popped what they
    // pushed.
    return 1;
}

} // namespace app
