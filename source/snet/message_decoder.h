// Turns the body of a described message into Lua values. Main thread only, where a Lua error is caught.
#pragma once

#include "snet/nfunction.h"

#include <lua.hpp>

namespace clib::snet
{

/// Pushes the next value of the body. Its own tag decides what it becomes; the parameter only says whether a list is
/// wanted and which struct a map is. A value that is missing, malformed or nested too deeply becomes false.
void push_to_lua(const nparam& parameter, sistream& body, lua_State* L);

/// Pushes a value for each parameter of the function.
void push_arguments(const nfunction& function, sistream& body, lua_State* L);

} // namespace clib::snet
