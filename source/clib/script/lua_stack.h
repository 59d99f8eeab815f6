// Putting native values on the Lua stack. Main thread only.
//
// Whatever allocates in Lua can raise an error, since the collector may run a failing finaliser: push only inside a
// bound call, the arguments of `call_by_name`, or `script_engine::protect`.
#pragma once

#include <lua.hpp>

#include <concepts>
#include <optional>
#include <string_view>
#include <type_traits>

namespace clib
{

/// Puts the stack back to its present height at the end of the scope. Not for scopes that a Lua error leaves: the
/// error's value travels on the stack.
class lua_stack_scope
{
public:
    explicit lua_stack_scope(lua_State* L) : state_(L), height_(lua_gettop(L)) {}
    lua_stack_scope(const lua_stack_scope&) = delete;
    lua_stack_scope& operator=(const lua_stack_scope&) = delete;
    ~lua_stack_scope() { lua_settop(state_, height_); }

private:
    lua_State* state_;
    int height_;
};

class lua_table;

/// Pushes a boolean, a number, an enumerator (as its number), a text (a null one as nil) or an optional (an empty one
/// as nil). A function of a `lua_table&` fills a new table; a function of a `lua_State*` pushes what it likes.
template <class T>
void push_value(lua_State* L, const T& value);

/// Pushes a new table and fills it.
class lua_table
{
public:
    explicit lua_table(lua_State* L) : state_(L)
    {
        constexpr int slots_per_level = 8;
        luaL_checkstack(L, slots_per_level, "nested table");
        lua_newtable(L);
    }

    /// Keys and values are whatever `push_value` takes.
    template <class Key, class Value>
    lua_table& set(const Key& key, const Value& value)
    {
        push_value(state_, key);
        push_value(state_, value);
        lua_rawset(state_, -3);
        return *this;
    }

private:
    lua_State* state_;
};

template <class T>
void push_value(lua_State* L, const T& value)
{
    if constexpr (std::is_same_v<T, bool>)
        lua_pushboolean(L, value);
    else if constexpr (std::is_arithmetic_v<T>)
        lua_pushnumber(L, static_cast<lua_Number>(value));
    else if constexpr (std::is_enum_v<T>)
        lua_pushnumber(L, static_cast<lua_Number>(static_cast<std::underlying_type_t<T>>(value)));
    else if constexpr (std::is_convertible_v<const T&, const char*>)
        lua_pushstring(L, value);
    else if constexpr (std::is_convertible_v<const T&, std::string_view>)
    {
        const std::string_view text = value;
        lua_pushlstring(L, text.empty() ? "" : text.data(), text.size());
    }
    else if constexpr (requires { value.has_value(); })
        value ? push_value(L, *value) : lua_pushnil(L);
    else if constexpr (std::invocable<const T&, lua_table&>)
    {
        lua_table table{L};
        value(table);
    }
    else
        value(L);
}

} // namespace clib
