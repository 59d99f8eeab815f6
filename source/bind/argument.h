// How each C++ parameter type is tested, named in messages and converted from Lua. Main thread only.
//
// An `argument<T>` has the `parameter` that describes it, is made from a stack slot that passed that parameter's test,
// and hands the native value over with `get`.
#pragma once

#include "bind/errors.h"
#include "bind/handle.h"
#include "clib/math/saturate.h"
#include "clib/memory/containers.h"

#include <array>
#include <cstdint>
#include <span>

namespace bind
{

/// A parameter that messages call "long". It has 32 bits on every device.
struct long32
{
    std::int32_t value;
    operator std::int32_t() const { return value; }
};

/// A text parameter whose nil skips the native call; the result is then false, 0, nil or none.
struct text_or_skip
{
};

/// The two names by which errors speak of a function. Where one is null it is the running closure's upvalue.
struct call_site
{
    static constexpr int operation_upvalue = 1;
    static constexpr int symbol_upvalue = 2;

    const char* operation = nullptr; ///< in count and type errors: "sui::sbase::get_x"
    const char* symbol = nullptr;    ///< in errors about a handle's class: "sbase_get_x"
};

struct parameter
{
    enum class kind
    {
        number,
        boolean,
        text,
        object
    };

    kind accepts;
    const char* plain_name = nullptr;
    const type_record* type = nullptr; ///< names the parameter when it has no plain name

    std::string name() const;

    /// The test of the Lua type alone; the class of a handle is looked at when it is converted.
    bool passes(lua_State* L, int index) const
    {
        const int actual = lua_type(L, index);
        switch (accepts)
        {
        case kind::number:
            return actual == LUA_TNUMBER || lua_isnumber(L, index);
        case kind::boolean:
            return actual == LUA_TBOOLEAN;
        case kind::text:
            return actual == LUA_TSTRING || actual == LUA_TNUMBER || actual == LUA_TNIL;
        default:
            return actual == LUA_TUSERDATA || actual == LUA_TNIL;
        }
    }
};

using parameter_list = std::span<const parameter>;

/// Raises the count error, or the type error of the first argument that fails its test.
void check_arguments(lua_State* L, parameter_list parameters, const call_site& site);

/// Whether the arguments choose this variant of an overloaded function.
bool arguments_match(lua_State* L, parameter_list parameters);

/// Converts a handle or nil, and keeps the object from being released until the end of the scope.
class pinned_object
{
public:
    /// What the type test found out: the handle, when the value is one.
    struct probe
    {
        handle* held = nullptr;
    };

    /// The type test of `parameter::passes`, which keeps the handle for the conversion.
    static bool test(lua_State* L, int index, probe& found)
    {
        found.held = handle::at(L, index);
        if (found.held)
            found.held->prefetch(); // among thousands of objects this one is seldom cached; it loads meanwhile
        return found.held || described_object.passes(L, index);
    }

    pinned_object(lua_State* L, int index, const type_record& type, bool may_be_null, const call_site& site)
        : pinned_object(L, index, type, may_be_null, site, {handle::at(L, index)})
    {
    }
    pinned_object(lua_State* L, int index, const type_record& type, bool may_be_null, const call_site& site,
                  const probe& found);
    pinned_object(const pinned_object&) = delete;
    pinned_object& operator=(const pinned_object&) = delete;
    ~pinned_object()
    {
        if (handle_)
            handle_->unpin();
    }

protected:
    void* native_ = nullptr;

private:
    static constexpr parameter described_object{parameter::kind::object};

    handle* handle_;
};

/// The number as 32 unsigned bits; raises "number must not be negative".
std::uint32_t to_unsigned(lua_State* L, lua_Number number);

template <class T>
inline constexpr const char* number_name = nullptr;
// clang-format off
template <> inline constexpr const char* number_name<int> = "int";
template <> inline constexpr const char* number_name<short> = "short";
template <> inline constexpr const char* number_name<long32> = "long";
template <> inline constexpr const char* number_name<std::int64_t> = "long long";
template <> inline constexpr const char* number_name<std::uint64_t> = "unsigned long long";
template <> inline constexpr const char* number_name<unsigned int> = "unsigned int";
template <> inline constexpr const char* number_name<unsigned short> = "unsigned short";
template <> inline constexpr const char* number_name<unsigned char> = "unsigned char";
template <> inline constexpr const char* number_name<float> = "float";
template <> inline constexpr const char* number_name<double> = "double";
// clang-format on

template <class T>
concept number_parameter = number_name<T> != nullptr;

template <class T>
concept string_parameter =
    std::same_as<T, std::string_view> || std::same_as<T, clib::string> || std::same_as<T, std::string>;

/// An object that must be there, as the receiver of a method must.
template <class T>
struct argument : pinned_object
{
    static_assert(std::is_class_v<T>, "scripts cannot pass this parameter type");
    static constexpr parameter described{parameter::kind::object, nullptr, &record_of<T>};

    argument(lua_State* L, int index, const call_site& site) : pinned_object(L, index, record_of<T>, false, site) {}
    argument(lua_State* L, int index, const call_site& site, const probe& found)
        : pinned_object(L, index, record_of<T>, false, site, found)
    {
    }
    T& get() const { return *static_cast<T*>(native_); }
};

/// An object or nil.
template <class T>
struct argument<T*> : pinned_object
{
    static constexpr parameter described = argument<std::remove_const_t<T>>::described;

    argument(lua_State* L, int index, const call_site& site) : pinned_object(L, index, *described.type, true, site) {}
    argument(lua_State* L, int index, const call_site& site, const probe& found)
        : pinned_object(L, index, *described.type, true, site, found)
    {
    }
    T* get() const { return static_cast<T*>(native_); }
};

template <class T>
struct argument<clib::ref<T>> : argument<T*>
{
    using argument<T*>::argument;
};

template <class T>
struct value_argument
{
    T value;
    T get() const { return value; }
};

template <number_parameter T>
struct argument<T> : value_argument<T>
{
    static constexpr parameter described{parameter::kind::number, number_name<T>};

    /// The number that the type test read.
    struct probe
    {
        lua_Number number = 0;
    };

    /// The type test of `parameter::passes`: only a value that is no number, nor a string of one, reads as zero.
    static bool test(lua_State* L, int index, probe& found)
    {
        found.number = lua_tonumber(L, index);
        return found.number != 0 || lua_isnumber(L, index);
    }

    argument(lua_State* L, int index, const call_site&) : value_argument<T>{convert(L, lua_tonumber(L, index))} {}
    argument(lua_State* L, int, const call_site&, const probe& found) : value_argument<T>{convert(L, found.number)} {}

    static T convert(lua_State* L, lua_Number number)
    {
        if constexpr (std::is_floating_point_v<T>)
            return static_cast<T>(number);
        else if constexpr (sizeof(T) == sizeof(std::int64_t))
            return clib::saturate<T>(number);
        else if constexpr (std::is_unsigned_v<T>)
            return static_cast<T>(to_unsigned(L, number));
        else
            return static_cast<T>(clib::saturate<std::int32_t>(number));
    }
};

/// Scripts may pass any number, so the enumeration needs a fixed underlying type.
template <class T>
    requires std::is_enum_v<T> && requires { T{0}; }
struct argument<T> : value_argument<T>
{
    static constexpr parameter described{parameter::kind::number, nullptr, &record_of<T>};

    argument(lua_State* L, int index, const call_site&)
        : value_argument<T>{static_cast<T>(argument<int>::convert(L, lua_tonumber(L, index)))}
    {
    }
};

template <>
struct argument<bool> : value_argument<bool>
{
    static constexpr parameter described{parameter::kind::boolean, "bool"};

    argument(lua_State* L, int index, const call_site&) : value_argument{lua_toboolean(L, index) != 0} {}
};

/// Null for nil.
template <>
struct argument<const char*> : value_argument<const char*>
{
    static constexpr parameter described{parameter::kind::text, "char const *"};

    argument(lua_State* L, int index, const call_site&) : value_argument{lua_tostring(L, index)} {}
};

/// Empty for nil; like every text of a script, it ends at its first zero byte.
template <string_parameter T>
struct argument<T> : argument<const char*>
{
    using argument<const char*>::argument;
    T get() const { return T{clib::text_or_empty(value)}; }
};

template <>
struct argument<text_or_skip> : argument<const char*>
{
    using argument<const char*>::argument;
    bool skips() const { return value == nullptr; }
};

/// A text's first byte; zero for nil.
template <>
struct argument<char> : argument<const char*>
{
    static constexpr parameter described{parameter::kind::text, "char"};

    using argument<const char*>::argument;
    char get() const { return value ? *value : '\0'; }
};

/// For hand-written natives: tests and converts one argument as a parameter of type `T` would be. An object comes as
/// a plain pointer or reference: take a `clib::ref` before anything that can run Lua.
template <class T>
decltype(auto) check(lua_State* L, int index, const char* operation, const char* symbol = nullptr)
{
    using converter = argument<std::remove_cvref_t<T>>;
    if (!converter::described.passes(L, index))
        raise_type_error(L, operation, index, converter::described.name());
    return converter{L, index, {operation, symbol ? symbol : operation}}.get();
}

/// For hand-written natives: the count test and the type tests of a function with these parameters.
template <class... Parameters>
void check_signature(lua_State* L, const char* operation)
{
    const std::array<parameter, sizeof...(Parameters)> parameters{
        argument<std::remove_cvref_t<Parameters>>::described...};
    check_arguments(L, parameters, {operation});
}

} // namespace bind
