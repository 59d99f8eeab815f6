#include "bind/errors.h"

#include "bind/handle.h"

namespace bind
{

void raise(lua_State* L, std::string_view text)
{
    lua_pushlstring(L, text.data(), text.size());
    lua_error(L);
    __builtin_unreachable();
}

void raise_type_error(lua_State* L, const char* name, int index, std::string_view expected)
{
    const handle* const held = handle::at(L, index);
    const std::string got = held && !held->identity() ? "nil" : type_name(L, index);
    raise(L, lua_pushfstring(L, "Error in %s (arg %d), expected '%s' got '%s'", name, index,
                             std::string{expected}.c_str(), got.c_str()));
}

void check_count(lua_State* L, const char* name, int least, int most)
{
    const int count = lua_gettop(L);
    if (count < least || count > most)
        raise(L, lua_pushfstring(L, "Error in %s expected %d..%d args, got %d", name, least, most, count));
}

} // namespace bind
