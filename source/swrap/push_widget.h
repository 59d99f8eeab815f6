// Handing a widget of any kind to scripts. GL thread only.
#pragma once

#include <lua.hpp>

namespace sui
{
class sbase;
}

namespace swrap
{

/// Pushes a handle of the class that the widget's kind names, with a reference of its own, and gives 1. A widget that
/// is not of that class gives nil. For null it pushes nothing and gives 0.
int lua_push_sbase(lua_State* L, sui::sbase* widget);

} // namespace swrap
