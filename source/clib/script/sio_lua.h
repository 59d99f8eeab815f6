// What messages and scripts' buffers agree on when tagged values become Lua values. Main thread only.
#pragma once

#include "clib/data/sio_data.h"

#include <lua.hpp>

namespace clib
{

/// Pushes a boolean, a number or a string. 32-bit values are taken as signed, and a string ends at its first zero
/// byte. False, with nothing pushed, for bytes, maps, lists, pointers and SIO_UINT64.
bool push_plain_value(lua_State* L, const sio_data& value);

} // namespace clib
