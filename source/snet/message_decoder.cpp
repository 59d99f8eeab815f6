/*
 * Decodes described values from a stream onto the Lua stack. Each parameter takes one value from
 * the body; plain ones are pushed at once, while lists and maps become tables filled by recursion
 * through push_data. A call of push_data leaves one value on the stack, which lets the table
 * builders store it by fixed positions and keeps arguments lined up with parameters.
 */
#include "snet/message_decoder.h"

#include "clib/script/lua_stack.h"
#include "clib/script/sio_lua.h"
#include "snet/nstruct.h"

#include <utility>

namespace clib::snet
{
namespace
{

// A map level holds its table, a field name and a value at once.
constexpr int slots_per_level = 3;

/// A key that is no integer, or none that an index can be, names no field.
const nparam* field_of_key(const nstruct& described, const sio_data& key)
{
    const std::optional<std::int64_t> index = key.get_integer();
    // Without the range check, key 4294967297 would be cast to 1 and name the wrong field.
    return index && std::in_range<std::int32_t>(*index) ? described.find(static_cast<std::int32_t>(*index)) : nullptr;
}

/// `depth` is the number of containers that the value lies in.
void push_data(const sio_data_buf& value, lua_State* L, const nparam& parameter, int depth);

void push_list(sio_list_reader& list, lua_State* L, const nparam& parameter, int depth)
{
    lua_newtable(L);
    int position = 0;
    for (sio_data_buf element; parameter.is_list() && list.next(element);)
    {
        push_data(element, L, parameter, depth + 1);
        // The position advances even for a nil element, so later elements keep their index.
        lua_rawseti(L, -2, ++position);
    }
}

void push_map(sdata_map_reader& fields, lua_State* L, const nparam& parameter, int depth)
{
    lua_newtable(L);
    const bool is_struct = parameter.type == nparam::struct_type;
    const ref<nstruct> described = is_struct ? nstruct_manager::get_instance().find(parameter.type_name) : nullptr;
    // An unknown struct, or a parameter that is no struct, skips the loop and leaves the table
    // empty.
    for (sio_data_buf key, value; described && fields.next(key, value);)
    {
        if (const nparam* const field = field_of_key(*described, key))
        {
            push_value(L, field->name);
            push_data(value, L, *field, depth + 1);
            lua_rawset(L, -3);
        }
    }
}

void push_data(const sio_data_buf& value, lua_State* L, const nparam& parameter, int depth)
{
    if (push_plain_value(L, value))
        return;
    sio_list_reader* const list = value.get_list_reader();
    sdata_map_reader* const fields = value.get_map_reader();
    if (!list && !fields)
        lua_pushnil(L);
    else if (depth == max_sio_nesting || !lua_checkstack(L, slots_per_level))
        lua_pushboolean(L, false);
    else if (list)
        push_list(*list, L, parameter, depth);
    else
        push_map(*fields, L, parameter, depth);
}

} // namespace

void push_to_lua(const nparam& parameter, sistream& body, lua_State* L)
{
    // Reserves the one slot that push_data needs at depth 0; containers reserve their own.
    luaL_checkstack(L, 1, "too many parameters");
    if (sio_data_buf value; value.unserializ(&body))
        push_data(value, L, parameter, 0);
    else
        lua_pushboolean(L, false);
}

void push_arguments(const nfunction& function, sistream& body, lua_State* L)
{
    for (const nparam& parameter : function.get_params())
        push_to_lua(parameter, body, L);
}

} // namespace clib::snet
