/*
 * Makes the byte buffer `sbuff` available to Lua as the module "gbuff". Scripts create a buffer,
 * then read and write single typed values through its methods, or pass it to "write_sio" and
 * "read_sio", which hand the Lua stack to the conversions of `sbuff_ex`.
 */
#include "app/modules/modules.h"
#include "app/sbuff_ex.h"
#include "bind/module.h"

namespace
{

using clib::sbuff;

int create(lua_State* L)
{
    bind::push_new<sbuff>(L);
    return 1;
}

/// Gives no result, and raises nothing, when the first argument is no buffer.
template <int (&Convert)(sbuff*, lua_State*)>
int with_buffer(lua_State* L)
{
    // Anything that is no buffer reaches `Convert` as null, so each conversion used here must
    // accept that. Its return value tells Lua how many results lie on the stack.
    return Convert(bind::to_object<sbuff>(L, 1).value_or(nullptr), L);
}

} // namespace

int luaopen_gbuff(lua_State* L)
{
    bind::module module{L, "gbuff"};
    // The char methods both deal in plain `char`: the reader casts its result and the writer names
    // the type, so a value has the same script type in both directions.
    module.type<sbuff>("sbuff")
        .method<&sbuff::sread_bool>("sread_bool")
        .method<[](sbuff& self) { return static_cast<char>(self.sread_char()); }>("sread_char")
        .method<&sbuff::sread_uchar>("sread_uchar")
        .method<&sbuff::sread_short>("sread_short")
        .method<&sbuff::sread_ushort>("sread_ushort")
        .method<&sbuff::sread_int>("sread_int")
        .method<&sbuff::sread_uint>("sread_uint")
        .method<&sbuff::sread_float>("sread_float")
        .method<&sbuff::sread_double>("sread_double")
        .method<&sbuff::sread_long>("sread_long")
        .method<&sbuff::sread_string>("sread_string")
        .method<&sbuff::swrite_bool>("swrite_bool")
        .method<&sbuff::swrite_char, char>("swrite_char")
        .method<&sbuff::swrite_uchar>("swrite_uchar")
        .method<&sbuff::swrite_short>("swrite_short")
        .method<&sbuff::swrite_ushort>("swrite_ushort")
        .method<&sbuff::swrite_int>("swrite_int")
        .method<&sbuff::swrite_uint>("swrite_uint")
        .method<&sbuff::swrite_float>("swrite_float")
        .method<&sbuff::swrite_double>("swrite_double")
        .method<&sbuff::swrite_long>("swrite_long")
        .method<&sbuff::swrite_string>("swrite_string")
        .collector();
    // Native functions work on the Lua stack themselves, so their argument and result counts are
    // not fixed by a C++ signature.
    module.native<&create>("create");
    module.native<&with_buffer<app::sbuff_ex::write_buff>>("write_sio");
    module.native<&with_buffer<app::sbuff_ex::read_buff>>("read_sio");
    return module.open();
}
