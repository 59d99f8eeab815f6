#include "app/modules/base_config.h"

#include "bind/errors.h"
#include "clib/math/saturate.h"
#include "clib/memory/containers.h"
#include "engine/director/director.h"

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
        if (lua_isnumber(L, -1))
            value = clib::saturate<int>(lua_tonumber(L, -1));
    }
    else if constexpr (std::is_same_v<T, bool>)
    {
        if (lua_isboolean(L, -1))
            value = lua_toboolean(L, -1) != 0;
    }
    else if (lua_isstring(L, -1))
    {
        value = lua_tostring(L, -1);
    }
    lua_pop(L, 1);
    return value;
}

} // namespace

void set_fps(int fps)
{
    if (fps > 0)
        engine::director::get_instance().set_animation_interval(1.0f / static_cast<float>(fps));
}

int set_base_config(lua_State* L)
{
    bind::check_count(L, "set_base_config", 1, 1);
    if (!lua_istable(L, 1))
        bind::raise(L, "set_base_config: argument is not table");

    if (const auto fps = field<int>(L, "fps"))
        set_fps(*fps);
    return 1;
}

} // namespace app
