// Points of the map as scripts have them: a list is a table of numbers, x1, y1, x2, y2 and so on. Main thread only.
#pragma once

#include "clib/math/saturate.h"
#include "smap/grid/coordinates.h"

#include <lua.hpp>

#include <optional>
#include <utility>

namespace app
{

/// Truncated; 0 for whatever is no number.
inline std::int32_t to_coordinate(lua_State* L, int index)
{
    return clib::saturate<std::int32_t>(lua_tonumber(L, index));
}

/// Calls `visit` with each value of the table at `index` on top of the stack. Any other value has none.
template <class Visit>
void for_each_value(lua_State* L, int index, Visit visit)
{
    if (!lua_istable(L, index))
        return;
    for (lua_pushnil(L); lua_next(L, index) != 0; lua_pop(L, 1))
        visit();
}

/// A point list as a script gave it, with the number at its end that is left over when their count is odd.
struct point_values
{
    smap::point_list points;
    std::optional<std::int32_t> lone_end;
};

inline point_values to_point_values(lua_State* L, int index)
{
    point_values values;
    for_each_value(L, index,
                   [&]
                   {
                       const std::int32_t value = to_coordinate(L, -1);
                       if (values.lone_end)
                           values.points.push_back({*std::exchange(values.lone_end, std::nullopt), value});
                       else
                           values.lone_end = value;
                   });
    return values;
}

/// A lone last number is dropped.
inline smap::point_list to_point_list(lua_State* L, int index)
{
    return to_point_values(L, index).points;
}

/// These give the number of values pushed. The list is a copy, since making a table can run a script's finaliser.
inline int push_point_list(lua_State* L, const smap::point_list points, // NOLINT(performance-unnecessary-value-param)
                           std::optional<std::int32_t> lone_end = {})
{
    lua_createtable(L, 2 * static_cast<int>(points.size()) + (lone_end ? 1 : 0), 0);
    int index = 0;
    const auto append = [&](std::int32_t value)
    {
        lua_pushnumber(L, value);
        lua_rawseti(L, -2, ++index);
    };
    for (const auto [x, y] : points)
    {
        append(x);
        append(y);
    }
    if (lone_end)
        append(*lone_end);
    return 1;
}

inline int push_point_list(lua_State* L, const point_values& values)
{
    return push_point_list(L, values.points, values.lone_end);
}

inline int push_point(lua_State* L, smap::grid_point point)
{
    lua_pushnumber(L, point.x);
    lua_pushnumber(L, point.y);
    return 2;
}

} // namespace app
