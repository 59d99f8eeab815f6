// Points of the map as scripts have them: a list is a table of numbers, x1, y1, x2, y2 and so on. Main thread only.
#pragma once

#include "clib/math/saturate.h"
#include "smap/grid/coordinates.h"

#include <lua.hpp>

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

/// A lone last number is dropped.
inline smap::point_list to_point_list(lua_State* L, int index)
{
    smap::point_list points;
    std::int32_t x = 0;
    bool has_x = false;
    for_each_value(L, index,
                   [&]
                   {
                       if (has_x)
                           points.push_back({x, to_coordinate(L, -1)});
                       else
                           x = to_coordinate(L, -1);
                       has_x = !has_x;
                   });
    return points;
}

/// Both give the number of values pushed. The list is a copy, since making a table can run a script's finaliser.
inline int push_point_list(lua_State* L, const smap::point_list points) // NOLINT(performance-unnecessary-value-param)
{
    lua_createtable(L, 2 * static_cast<int>(points.size()), 0);
    int index = 0;
    for (const auto [x, y] : points)
    {
        for (const std::int32_t coordinate : {x, y})
        {
            lua_pushnumber(L, coordinate);
            lua_rawseti(L, -2, ++index);
        }
    }
    return 1;
}

inline int push_point(lua_State* L, smap::grid_point point)
{
    lua_pushnumber(L, point.x);
    lua_pushnumber(L, point.y);
    return 2;
}

} // namespace app
