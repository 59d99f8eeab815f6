#include "clib/script/sio_lua.h"

#include "clib/script/lua_stack.h"

namespace clib
{

bool push_plain_value(lua_State* L, const sio_data& value)
{
    const auto push = [L](auto plain)
    {
        push_value(L, plain);
        return true;
    };
    switch (value.get_type())
    {
    case SIO_BOOL:
        return push(value.as<bool>());
    case SIO_CHAR:
        return push(value.as<std::int8_t>());
    case SIO_UCHAR:
        return push(value.as<std::uint8_t>());
    case SIO_SHORT:
        return push(value.as<std::int16_t>());
    case SIO_USHORT:
        return push(value.as<std::uint16_t>());
    case SIO_INT:
    case SIO_UINT:
        return push(value.as<std::int32_t>());
    case SIO_FLOAT:
        return push(value.as<float>());
    case SIO_DOUBLE:
        return push(value.as<double>());
    case SIO_INT64:
        return push(value.as<std::int64_t>());
    case SIO_STRING:
        return push(value.get_string());
    default:
        return false;
    }
}

} // namespace clib
