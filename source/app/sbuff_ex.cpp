#include "app/sbuff_ex.h"

#include "clib/math/saturate.h"
#include "clib/script/sio_lua.h"

#include <lua.hpp>

#include <algorithm>
#include <cmath>

namespace app
{
namespace
{

/// A table, a key and a value.
constexpr int slots_per_level = 3;

bool is_usable_key(lua_State* L, int index)
{
    return !lua_isnil(L, index) && !(lua_type(L, index) == LUA_TNUMBER && std::isnan(lua_tonumber(L, index)));
}

} // namespace

int sbuff_ex::write_buff(clib::sbuff* buffer, lua_State* L)
{
    if (!buffer || !L)
        return 0;
    sbuff_ex converter{L};
    bool written = true;
    for (int index = 2; written && index <= lua_gettop(L); ++index)
        written = converter.write_lua_to_buff(index).serializ(buffer);
    lua_pushboolean(L, written);
    return 1;
}

clib::sio_data sbuff_ex::write_lua_to_buff(int index)
{
    switch (lua_type(state_, index))
    {
    case LUA_TBOOLEAN:
        return lua_toboolean(state_, index) != 0;
    case LUA_TNUMBER:
        return lua_tonumber(state_, index);
    case LUA_TSTRING:
        return lua_tostring(state_, index);
    case LUA_TTABLE:
        return write_lua_table(index);
    default:
        return false;
    }
}

clib::sio_data sbuff_ex::write_lua_table(int index)
{
    const void* const table = lua_topointer(state_, index);
    if (std::ssize(open_tables_) == clib::max_sio_nesting || std::ranges::count(open_tables_, table) != 0)
        return false;
    luaL_checkstack(state_, slots_per_level, "too many values");

    const auto map = clib::sdata_map_writer::create();
    open_tables_.push_back(table);
    for (lua_pushnil(state_); lua_next(state_, index); lua_pop(state_, 1))
    {
        const int value_index = lua_gettop(state_);
        map->write(write_lua_to_buff(value_index - 1), write_lua_to_buff(value_index));
    }
    open_tables_.pop_back();
    return map.get();
}

int sbuff_ex::read_buff(clib::sbuff* buffer, lua_State* L)
{
    if (!buffer || !L)
        return 0;
    const clib::ref<clib::sbuff> alive{buffer}; // pushing can run a finaliser that releases the handle
    const int arguments = lua_gettop(L);
    const int wanted = arguments == 2 && lua_isnumber(L, 2) ? clib::saturate<int>(lua_tonumber(L, 2)) : arguments;

    sbuff_ex converter{L};
    int pushed = 0;
    while (pushed < wanted && lua_checkstack(L, LUA_MINSTACK) && converter.push_next(*buffer))
        ++pushed;
    return pushed;
}

bool sbuff_ex::push_next(clib::sbuff& buffer)
{
    const clib::byte_span unread = buffer.unread();
    clib::sio_data_buf value;
    if (!value.unserializ(&buffer))
        return false;

    // A map is read in place while its table is built, and a finaliser could make the buffer move meanwhile.
    clib::simem_stream copy;
    if (value.get_type() == clib::SIO_MAP)
    {
        copy.reset(unread.first(unread.size() - buffer.avaible()), true);
        value.unserializ(&copy);
    }
    push_data_to_lua(value, 0);
    return true;
}

void sbuff_ex::push_data_to_lua(const clib::sio_data_buf& value, int depth)
{
    switch (value.get_type())
    {
    case clib::SIO_UINT64:
        return lua_pushnumber(state_, static_cast<lua_Number>(value.as<std::int64_t>()));
    case clib::SIO_LIST: // lists are not converted
        return lua_pushliteral(state_, "");
    case clib::SIO_MAP:
        return push_map_to_lua(*value.get_map_reader(), depth + 1);
    default:
        if (!clib::push_plain_value(state_, value))
            lua_pushnil(state_);
    }
}

void sbuff_ex::push_map_to_lua(clib::sdata_map_reader& map, int depth)
{
    if (depth > clib::max_sio_nesting)
        return lua_pushnil(state_);
    luaL_checkstack(state_, slots_per_level, "too many values");

    lua_newtable(state_);
    for (clib::sio_data_buf key, value; map.next(key, value);)
    {
        push_data_to_lua(key, depth);
        push_data_to_lua(value, depth);
        if (is_usable_key(state_, -2))
            lua_rawset(state_, -3);
        else
            lua_pop(state_, 2);
    }
}

} // namespace app
