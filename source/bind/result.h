// How each C++ result type reaches Lua. Main thread only.
#pragma once

#include "bind/handle.h"
#include "clib/script/lua_stack.h"

#include <tuple>

namespace bind
{

template <class T, template <class...> class Template>
inline constexpr bool is_a = false;

template <template <class...> class Template, class... Arguments>
inline constexpr bool is_a<Template<Arguments...>, Template> = true;

/// Pushes a result. A pointer or `clib::ref` gives a handle of its declared class, an empty optional nil, a tuple one
/// value a member, and a record by value a handle that owns a copy. A text ends at its first zero byte. A function of a
/// `lua_State*` or `clib::lua_table&` pushes what it likes.
template <class T>
void push(lua_State* L, const T& result)
{
    if constexpr (std::is_same_v<T, char>)
        lua_pushlstring(L, &result, result == '\0' ? 0 : 1);
    else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_convertible_v<const T&, const char*>)
        clib::push_value(L, result);
    else if constexpr (std::is_convertible_v<const T&, std::string_view>)
    {
        const std::string_view text = result;
        clib::push_value(L, text.substr(0, text.find('\0')));
    }
    else if constexpr (std::is_pointer_v<T> || is_a<T, boost::intrusive_ptr>)
        push_object(L, result);
    else if constexpr (is_a<T, std::optional>)
        result ? push(L, *result) : lua_pushnil(L);
    else if constexpr (is_a<T, std::tuple> || is_a<T, std::pair>)
        std::apply([L](const auto&... members) { (push(L, members), ...); }, result);
    else if constexpr (std::invocable<const T&, clib::lua_table&> || std::invocable<const T&, lua_State*>)
        clib::push_value(L, result);
    else
    {
        static_assert(!std::is_polymorphic_v<T>, "return a pointer: this would hand scripts a copy");
        push_new<T>(L, result);
    }
}

} // namespace bind
