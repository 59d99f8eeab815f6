#include "bind/argument.h"

namespace bind
{
namespace
{

const char* given_or_upvalue(lua_State* L, const char* given, int upvalue)
{
    return given ? given : lua_tostring(L, lua_upvalueindex(upvalue));
}

[[noreturn, gnu::cold, gnu::noinline]] void raise_wrong_type(lua_State* L, int index, const parameter& expected,
                                                             const call_site& site)
{
    raise_type_error(L, given_or_upvalue(L, site.operation, call_site::operation_upvalue), index, expected.name());
}

[[noreturn, gnu::cold, gnu::noinline]] void raise_wrong_class(lua_State* L, int index, const type_record& expected,
                                                              const call_site& site)
{
    raise_type_error(L, given_or_upvalue(L, site.symbol, call_site::symbol_upvalue), index, expected.name() + " *");
}

} // namespace

std::string parameter::name() const
{
    if (plain_name)
        return plain_name;
    return accepts == kind::object ? type->name() + " *" : type->name();
}

void check_arguments(lua_State* L, parameter_list parameters, const call_site& site)
{
    const int count = static_cast<int>(parameters.size());
    if (lua_gettop(L) != count)
        check_count(L, given_or_upvalue(L, site.operation, call_site::operation_upvalue), count, count);

    for (int index = 1; const parameter& expected : parameters)
    {
        if (!expected.passes(L, index))
            raise_wrong_type(L, index, expected, site);
        ++index;
    }
}

bool arguments_match(lua_State* L, parameter_list parameters)
{
    if (lua_gettop(L) != static_cast<int>(parameters.size()))
        return false;

    for (int index = 1; const parameter& expected : parameters)
    {
        const bool is_object = expected.accepts == parameter::kind::object;
        if (is_object ? !to_object(L, index, *expected.type) : !expected.passes(L, index))
            return false;
        ++index;
    }
    return true;
}

pinned_object::pinned_object(lua_State* L, int index, const type_record& type, bool may_be_null, const call_site& site,
                             const probe& found)
    : handle_(found.held)
{
    const std::optional<void*> native = handle_ ? handle_->as(type) : to_object(L, index, type);
    if (!native || (!*native && !may_be_null))
        raise_wrong_class(L, index, type, site);
    native_ = *native;
    if (handle_)
        handle_->pin();
}

std::uint32_t to_unsigned(lua_State* L, lua_Number number)
{
    if (number < 0)
        raise(L, "number must not be negative");
    return clib::saturate<std::uint32_t>(number);
}

} // namespace bind
