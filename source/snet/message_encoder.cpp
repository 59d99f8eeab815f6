/*
 * Encodes Lua values into a packet as the function's parameters describe them. Each argument is
 * copied to the top of the stack, turned into one sio_data by format_data, which recurses through
 * format_list and format_map, and then written to the package. The byte count in spent_ runs
 * across all arguments and is never reset, so once it passes the limit every later value fails
 * too. A failed walk may leave values on the stack; format_package restores the height after each
 * argument.
 */
#include "snet/message_encoder.h"

#include "clib/math/saturate.h"
#include "snet/nstruct.h"

namespace clib::snet
{
namespace
{

// lua_next keeps a key and a value on the stack, a list only its element.
constexpr int slots_per_level = 3;
constexpr std::size_t smallest_container = 3; // its tag, size and count

/// The value on top of the stack as a type that is no container; an unknown type gives false.
sio_data plain_value(lua_State* L, std::int32_t type)
{
    const auto as_signed = [L] { return saturate<std::int32_t>(lua_tonumber(L, -1)); };
    const auto as_unsigned = [L] { return saturate<std::uint32_t>(lua_tonumber(L, -1)); };
    switch (type)
    {
    case SIO_BOOL:
        return lua_isboolean(L, -1) && lua_toboolean(L, -1);
    case SIO_CHAR:
        // The cast keeps the low 8 bits, so 300 is sent as 44.
        return static_cast<std::int8_t>(as_signed());
    case SIO_UCHAR:
        return static_cast<std::uint8_t>(as_unsigned());
    case SIO_SHORT:
        return static_cast<std::int16_t>(as_signed());
    case SIO_USHORT:
        return static_cast<std::uint16_t>(as_unsigned());
    case SIO_INT:
        return as_signed();
    case SIO_UINT:
        return as_unsigned();
    case SIO_FLOAT:
        return static_cast<float>(lua_tonumber(L, -1));
    case SIO_DOUBLE:
        return lua_tonumber(L, -1);
    case SIO_INT64:
        return saturate<std::int64_t>(lua_tonumber(L, -1));
    case SIO_STRING:
        // lua_tostring turns a number into text in place, which touches only the copy on top of
        // the stack, not the caller's argument.
        return text_or_empty(lua_tostring(L, -1));
    default:
        return {};
    }
}

} // namespace

bool message_encoder::format_package(npackage& package, const nfunction& function, int first_argument)
{
    const int top = lua_gettop(state_);
    int argument = first_argument;
    for (const nparam& parameter : function.get_params())
    {
        argument <= top ? lua_pushvalue(state_, argument++) : lua_pushnil(state_);
        const std::optional<sio_data> value = format_data(parameter, true, 0);
        lua_settop(state_, top);
        if (!value || !value->serializ(&package))
            return false;
    }
    return true;
}

std::optional<sio_data> message_encoder::format_data(const nparam& parameter, bool lists_allowed, int depth)
{
    // List elements come back here with the same parameter and lists_allowed false, so they are
    // encoded as the element type and not as lists again.
    const bool is_list = lists_allowed && parameter.is_list();
    if (!is_list && parameter.type != nparam::struct_type)
    {
        sio_data value = plain_value(state_, parameter.type);
        return spend(1 + value.get_whole_string().size()) ? std::optional{std::move(value)} : std::nullopt;
    }
    if (depth == max_sio_nesting || !spend(smallest_container) || !lua_checkstack(state_, slots_per_level))
        return std::nullopt;
    return is_list ? format_list(parameter, depth) : format_map(parameter, depth);
}

std::optional<sio_data> message_encoder::format_list(const nparam& parameter, int depth)
{
    const ref<sio_list_writer> list = sio_list_writer::create();
    const std::size_t length = lua_istable(state_, -1) ? lua_objlen(state_, -1) : 0;
    // Reads are raw, so no metamethod can run and change the table meanwhile. A nil hole is
    // encoded like a missing value, which keeps later positions in place.
    for (std::size_t position = 1; position <= length; ++position)
    {
        lua_rawgeti(state_, -1, static_cast<int>(position));
        const std::optional<sio_data> element = format_data(parameter, false, depth + 1);
        if (!element || !list->push(*element))
            return std::nullopt;
        lua_pop(state_, 1);
    }
    return list.get();
}

std::optional<sio_data> message_encoder::format_map(const nparam& parameter, int depth)
{
    const ref<sdata_map_writer> fields = sdata_map_writer::create();
    const ref<nstruct> described = nstruct_manager::get_instance().find(parameter.type_name);
    if (!described || !lua_istable(state_, -1))
        return fields.get();

    // lua_next needs the key of the last step on top, so the value is popped after every pass,
    // including one that continues.
    for (lua_pushnil(state_); lua_next(state_, -2); lua_pop(state_, 1))
    {
        // The type first: asking a number key for its text would change it, and derail the traversal.
        const nparam* const field =
            lua_type(state_, -2) == LUA_TSTRING ? described->find(lua_tostring(state_, -2)) : nullptr;
        if (!field)
            continue;
        const std::optional<sio_data> value = format_data(*field, true, depth + 1);
        if (!value || !fields->write(field->index, *value))
            return std::nullopt;
    }
    return fields.get();
}

bool message_encoder::spend(std::size_t size)
{
    spent_ += size;
    return spent_ <= npackage::max_length;
}

} // namespace clib::snet
