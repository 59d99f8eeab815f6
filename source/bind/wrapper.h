// The Lua function that stands for a C++ function, worked out from its signature. Main thread only.
#pragma once

#include "bind/argument.h"
#include "bind/result.h"

#include <functional>
#include <tuple>

namespace bind::detail
{

template <class... Types>
struct type_list
{
};

/// The parameters of a function, a lambda or a member function, whose object comes first.
template <class Result, class... Parameters, bool nothrow>
type_list<Parameters...> parameters_of(Result (*)(Parameters...) noexcept(nothrow));
template <class Result, class Class, class... Parameters, bool nothrow>
type_list<Class&, Parameters...> parameters_of(Result (Class::*)(Parameters...) noexcept(nothrow));
template <class Result, class Class, class... Parameters, bool nothrow>
type_list<Class&, Parameters...> parameters_of(Result (Class::*)(Parameters...) const noexcept(nothrow));
template <class Lambda>
    requires std::is_class_v<Lambda>
auto parameters_of(Lambda lambda) -> decltype(parameters_of(+lambda));

template <class Receiver, class First, class... Rest>
type_list<Receiver&, Rest...> with_receiver(type_list<First, Rest...>);

/// What scripts pass: the `Declared` types where there are any, else the callable's own.
template <auto Callable, class... Declared>
using function_parameters =
    std::conditional_t<sizeof...(Declared) == 0, decltype(parameters_of(Callable)), type_list<Declared...>>;

/// A method's receiver is of the class that binds it, whichever base declares it.
template <class Class, auto Callable, class... Declared>
using method_parameters =
    std::conditional_t<sizeof...(Declared) == 0, decltype(with_receiver<Class>(parameters_of(Callable))),
                       type_list<Class&, Declared...>>;

/// Lua would swallow a native exception and leave no message; a script gets it as an ordinary error instead.
template <lua_CFunction Function>
int guarded(lua_State* L)
{
    try
    {
        return Function(L);
    }
    catch (const std::exception& failure)
    {
        raise(L, failure.what());
    }
}

template <class Argument>
bool skips_call(const Argument& converted)
{
    if constexpr (requires { converted.skips(); })
        return converted.skips();
    return false;
}

/// What an argument's type test keeps for its conversion, so that the stack is read once; nothing for most kinds.
struct no_probe
{
};

template <class Argument>
auto make_probe()
{
    if constexpr (requires { typename Argument::probe; })
        return typename Argument::probe{};
    else
        return no_probe{};
}

template <class Argument>
using probe_of = decltype(make_probe<Argument>());

/// The type test of `parameter::passes`.
template <class Argument>
bool test_argument(lua_State* L, int index, probe_of<Argument>& found)
{
    if constexpr (std::is_same_v<probe_of<Argument>, no_probe>)
        return Argument::described.passes(L, index);
    else
        return Argument::test(L, index, found);
}

template <class Argument>
Argument convert_argument(lua_State* L, int index, const call_site& site, const probe_of<Argument>& found)
{
    if constexpr (std::is_same_v<probe_of<Argument>, no_probe>)
        return Argument{L, index, site};
    else
        return Argument{L, index, site, found};
}

template <auto Callable, class Parameters>
struct wrapper;

template <auto Callable, class... Parameters>
struct wrapper<Callable, type_list<Parameters...>>
{
    static constexpr int count = sizeof...(Parameters);
    static constexpr std::array<parameter, count> parameters{argument<std::remove_cvref_t<Parameters>>::described...};
    using result =
        decltype(std::invoke(Callable, std::declval<const argument<std::remove_cvref_t<Parameters>>&>().get()...));

    static int call(lua_State* L)
    {
        static constexpr call_site site;
        [&]<int... slots>(std::integer_sequence<int, slots...>)
        {
            std::tuple<probe_of<argument<std::remove_cvref_t<Parameters>>>...> probes;
            const bool passed =
                lua_gettop(L) == count &&
                (test_argument<argument<std::remove_cvref_t<Parameters>>>(L, slots + 1, std::get<slots>(probes)) &&
                 ...);
            if (!passed)
                check_arguments(L, parameters, site); // raises the count error, or the first type error

            // Braces convert from first to last, and the arguments live until the result is pushed.
            invocation{L, convert_argument<argument<std::remove_cvref_t<Parameters>>>(L, slots + 1, site,
                                                                                      std::get<slots>(probes))...};
        }(std::make_integer_sequence<int, count>{});
        if constexpr (std::is_void_v<result>)
            return 0;
        else
            return lua_gettop(L) - count;
    }

    struct invocation
    {
        invocation([[maybe_unused]] lua_State* L, const argument<std::remove_cvref_t<Parameters>>&... converted)
        {
            const bool skipped = (skips_call(converted) || ...);
            if constexpr (std::is_void_v<result>)
            {
                if (!skipped)
                    std::invoke(Callable, converted.get()...);
            }
            else if (!skipped)
                push(L, std::invoke(Callable, converted.get()...));
            else if constexpr (std::is_arithmetic_v<result>)
                push(L, result{});
            else
                lua_pushnil(L);
        }
    };
};

/// One variant of an overloaded function.
struct variant
{
    parameter_list parameters;
    lua_CFunction call;
};

/// Calls the first variant that the arguments match, or raises the text that the running closure carries.
int dispatch(lua_State* L, std::span<const variant> variants);

template <class... Wrappers>
struct overload_set
{
    static constexpr std::array<variant, sizeof...(Wrappers)> variants{
        variant{Wrappers::parameters, &Wrappers::call}...};

    static int call(lua_State* L) { return dispatch(L, variants); }
};

} // namespace bind::detail
