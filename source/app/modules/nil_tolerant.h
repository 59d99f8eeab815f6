// For modules whose functions take their object as the first argument, and do nothing when it is nil.
#pragma once

#include <type_traits>

namespace app
{

/// `nil_tolerant<&T::member>::call(object, arguments...)`. For a null object the result is 0, false or null; a member's
/// reference to an object comes as a pointer.
template <auto Member, class Signature = decltype(Member)>
struct nil_tolerant;

template <auto Member, class T, class Result, class... Arguments>
struct nil_tolerant<Member, Result (T::*)(Arguments...)>
{
    static auto call(T* object, Arguments... arguments)
    {
        if constexpr (std::is_reference_v<Result>)
            return object ? &(object->*Member)(arguments...) : nullptr;
        else
            return object ? (object->*Member)(arguments...) : Result();
    }
};

template <auto Member, class T, class Result, class... Arguments>
struct nil_tolerant<Member, Result (T::*)(Arguments...) const> : nil_tolerant<Member, Result (T::*)(Arguments...)>
{
};

template <auto Member>
constexpr auto unless_nil = &nil_tolerant<Member>::call;

} // namespace app
