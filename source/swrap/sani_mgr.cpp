/*
 * Lets scripts steer the shared store of animation files: how long unused data stays, when it is
 * dropped, and which files are loaded ahead. Most functions are short lambdas on the one manager
 * instance. cache_ani_lst works on the Lua stack itself, because it takes a table.
 */
#include "bind/module.h"
#include "sui/animation/ani_cache_manager.h"
#include "sui/animation/animated_resource_manager.h"
#include "swrap/modules.h"

namespace swrap
{
namespace
{

sui::animated_resource_manager& resources()
{
    return sui::animated_resource_manager::get_instance();
}

int cache_ani_lst(lua_State* L)
{
    constexpr const char* function = "cache_ani_lst";
    bind::check_count(L, function, 3, 3);
    if (!lua_isstring(L, 1))
        bind::raise_type_error(L, function, 1, "int");
    if (!lua_isstring(L, 2))
        bind::raise_type_error(L, function, 2, "string");
    if (!lua_istable(L, 3))
        bind::raise_type_error(L, function, 3, "table");

    clib::list<clib::string> files;
    // lua_next needs the previous key on top of the stack, so each round pops the value alone.
    for (lua_pushnil(L); lua_next(L, 3) != 0; lua_pop(L, 1))
    {
        // lua_tostring turns a number into a string in place. That is harmless for the value, but
        // done to the key it would confuse lua_next.
        if (lua_isstring(L, -1))
            files.emplace_back(lua_tostring(L, -1));
    }
    sui::ani_cache_manager::cache_ani_lst(clib::saturate<std::int32_t>(lua_tonumber(L, 1)), lua_tostring(L, 2), files);
    return 0;
}

} // namespace

int luaopen_sani_mgr(lua_State* L)
{
    bind::module module{L, "sani_mgr"};
    module.function<[](bool on) { resources().set_lazy_release(on); }>("set_lazy_release");
    module.function<[](std::uint32_t time) { resources().set_keep_time(time); }>("set_ani_lazy_destroy_time");
    module.function<[] { resources().del_unused_res(); }>("del_unused_res");
    // Scripts learn only whether load_async gave any data, not the data itself.
    module.function<[](std::string_view file) { return resources().load_async(file) != nullptr; }>("cache_ani_file");
    module.native<&cache_ani_lst>("cache_ani_lst");
    return module.open();
}

} // namespace swrap
