// Tagged values: decoded whole and encoded again, and turned into Lua values as gbuff.read_sio does.
#include "app/sbuff_ex.h"
#include "fuzz_target.h"
#include "support/formats/tagged.h"

#include <lua.hpp>

namespace
{

// Decodes value after value until one fails or the input ends. Each decoded value must encode,
// decode again and use up exactly the bytes it was encoded to, so a wrong length shows up as a
// rest in the stream.
void round_trip(clib::byte_span input)
{
    clib::simem_stream source{input};
    clib::sio_data value;
    while (value.unserializ(&source))
    {
        clib::smem_stream encoded;
        if (!value.serializ(&encoded) || !clib::sio_data{}.unserializ(&encoded) || encoded.avaible() != 0)
            std::abort();
    }
}

// lua_cpcall passes its pointer as light userdata, the one argument on the stack. The value that
// read_buff returns becomes the number of Lua results.
int read_into_lua(lua_State* L)
{
    auto* const buffer = static_cast<clib::sbuff*>(lua_touserdata(L, 1));
    lua_pushnumber(L, 100);
    return app::sbuff_ex::read_buff(buffer, L);
}

} // namespace

std::vector<std::string> fuzz::seeds()
{
    using namespace test::tagged;
    const std::string scalars = list({boolean(true), int8(-1), uint16(300), int32(-7), float32(1), float64(2),
                                      int64(1LL << 40), uint64(5), pointer(8), text("text"), bytes("bytes")});
    return {scalars, record({{1, scalars}, {2, map({{text("key"), map({{float64(1), int32(2)}})}})}})};
}

void fuzz::run(std::span<const std::uint8_t> input)
{
    round_trip(input);

    lua_State* const L = luaL_newstate();
    // The protected call turns a Lua error into a result that is not zero. The temporary reference
    // lives until the whole condition is evaluated, so the buffer outlasts the call.
    if (lua_cpcall(L, read_into_lua, clib::make_ref<clib::sbuff>(input).get()) != 0)
        std::abort();
    lua_close(L);
}
