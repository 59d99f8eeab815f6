// The errors that a bound call raises. The text is the error value, without a position in front.
#pragma once

#include <lua.hpp>

#include <string_view>

namespace bind
{

[[noreturn]] void raise(lua_State* L, std::string_view text);

/// "Error in NAME (arg INDEX), expected 'EXPECTED' got 'the value's type'"
[[noreturn]] void raise_type_error(lua_State* L, const char* name, int index, std::string_view expected);

/// Raises "Error in NAME expected LEAST..MOST args, got COUNT" unless the count is within those bounds.
void check_count(lua_State* L, const char* name, int least, int most);

} // namespace bind
