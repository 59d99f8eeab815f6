/*
 * Checks the Lua byte buffer from both sides: typed reads and writes, and the tagged encoding that
 * stores whole Lua values. Tests work on the Lua global b, which starts empty. A dump file links
 * Lua and C++: unread() writes b out for a byte comparison, and fill() turns prepared bytes into a
 * new b.
 */
#include "app/modules/modules.h"
#include "support/file_roots.h"
#include "support/formats/bytes.h"
#include "support/formats/tagged.h"
#include "support/lua_state.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

using test::hex;
namespace tagged = test::tagged;

class gbuff : public testing::Test
{
protected:
    gbuff() { lua_.run("b = gbuff.create()"); }

    /// The buffer's bytes go through a file, as a script's would.
    std::string unread() const
    {
        lua_.run("local f = gfile.create() f:open('dump', 'wb') f:write_buff(b) f:close()");
        return roots_.stored("dump");
    }

    void fill(const std::string& bytes) const
    {
        roots_.store("dump", bytes);
        lua_.run("local f = gfile.create() f:open('dump', 'rb') b = gfile.read_buff(f)");
    }

    const test::file_roots roots_;
    const test::lua_state lua_{luaopen_gbuff, luaopen_gfile};
};

TEST_F(gbuff, typed_values_round_trip_and_reads_past_the_end_give_zero)
{
    // Oversized values wrap: uchar 257 is stored as 01, and the 65537-byte string gets the 16-bit
    // length 1, so a single "c" follows. A nil char still writes a zero byte, but a nil string
    // fails and writes nothing.
    EXPECT_EQ(lua_.eval(R"(b:swrite_bool(true) and b:swrite_char("\200") and b:swrite_uchar(257) and b:swrite_short(-2)
        and b:swrite_ushort(3) and b:swrite_int(7) and b:swrite_uint(2^31) and b:swrite_float(1) and b:swrite_double(2)
        and b:swrite_long(2^40) and b:swrite_string("ab") and b:swrite_string(("c"):rep(65537)) and b:swrite_char(nil),
        b:swrite_string(nil))"),
              "true,false");
    EXPECT_EQ(unread(), hex("01 c8 01 feff 0300 07000000 00000080 0000803f 0000000000000040 0000000000010000"
                            "02006162 010063 00"));
    EXPECT_EQ(lua_.eval(R"(b:sread_bool(), b:sread_char():byte(), b:sread_uchar(), b:sread_short(), b:sread_ushort(),
        b:sread_int(), b:sread_uint(), b:sread_float(), b:sread_double(), b:sread_long(), b:sread_string(),
        b:sread_string(), b:sread_int(), b:sread_string(), #b:sread_char())"),
              "true,200,1,-2,3,7,2147483648,1,2,1099511627776,ab,c,0,,0");
}

TEST_F(gbuff, write_sio_encodes_lua_values)
{
    // Text ends at its first zero byte, so "a\0b" is stored as "a". The shared table is written
    // twice, while a reference back to a table still being written becomes false.
    EXPECT_EQ(lua_.run(R"(local loop, shared = {}, {}
        loop.self = loop
        return gbuff.write_sio(b, true, "5", 5, "a\0b", nil, print, {shared, shared}, loop))"),
              "true");
    EXPECT_EQ(unread(),
              hex("01 a10135 800000000000001440 a10161 00 00") +
                  tagged::map({{tagged::float64(1), tagged::map({})}, {tagged::float64(2), tagged::map({})}}) +
                  tagged::map({{tagged::text("self"), tagged::boolean(false)}}));
    EXPECT_EQ(lua_.eval("select('#', gbuff.write_sio(1, 2)), select('#', gbuff.write_sio()), "
                        "select('#', gbuff.read_sio(nil)), select('#', gbuff.read_sio(gfile.create()))"),
              "0,0,0,0");
}

TEST_F(gbuff, read_sio_converts_every_tag_and_counts_by_its_arguments)
{
    fill(tagged::int8(-1) + tagged::uint8(255) + tagged::int16(-2) + tagged::uint16(65535) + tagged::int32(-3) +
         tagged::uint32(UINT32_MAX) + tagged::int64(1LL << 40) + tagged::uint64(UINT64_MAX) + tagged::float32(0.5) +
         tagged::list({tagged::int32(1)}) + tagged::bytes("x") + tagged::text("end") + hex("5f 01"));
    EXPECT_EQ(lua_.eval("gbuff.read_sio(b)"), "-1");
    // The number of arguments is the count, so true here means two values. Only a number as the
    // sole extra argument is itself the count.
    EXPECT_EQ(lua_.eval("gbuff.read_sio(b, true)"), "255,-2");
    EXPECT_EQ(lua_.eval("gbuff.read_sio(b, 1, 1)"), "65535,-3,-1");
    EXPECT_EQ(lua_.eval("gbuff.read_sio(b, 2^40)"), "1099511627776,-1,0.5,,nil,end");

    fill(tagged::int8(1) + tagged::int8(2) + tagged::int8(3) + tagged::int8(4));
    EXPECT_EQ(lua_.eval("gbuff.read_sio(b, '3')"), "1,2,3") << "a numeric text is a count";

    // NaN and nil can't be keys of a Lua table. Such an entry is dropped, but its value must still
    // be read, or "kept" would be decoded from the wrong place.
    fill(tagged::map({{tagged::float64(NAN), tagged::int32(1)},
                      {tagged::bytes("reads as nil"), tagged::int32(2)},
                      {tagged::text("kept"), tagged::int32(3)}}));
    EXPECT_EQ(lua_.run("local t = gbuff.read_sio(b) return t.kept, next(t, (next(t)))"), "3,nil");

    fill(std::string(20000, '\x01'));
    EXPECT_EQ(lua_.run(R"(local total = 0
        for _ = 1, 4 do total = total + select("#", gbuff.read_sio(b, 20000)) end
        return total)"),
              "20000")
        << "what Lua's stack can't hold stays in the buffer";
}

TEST_F(gbuff, nesting_ends_at_200_levels_both_ways)
{
    lua_.run(R"(function depth()
        local value, levels = gbuff.read_sio(b), 0
        while type(value) == "table" do value, levels = value[1], levels + 1 end
        return levels, value
    end)");
    // The writer puts false where level 201 would begin; the reader, given deeper data below, puts
    // nil there.
    EXPECT_EQ(lua_.run("local t = {} for _ = 1, 5000 do t = {t} end gbuff.write_sio(b, t) return depth()"),
              "200,false");

    std::string nested = tagged::boolean(true);
    for (int level = 0; level < 1000; ++level)
        nested = tagged::map({{tagged::int32(1), nested}});
    fill(nested);
    EXPECT_EQ(lua_.eval("depth()"), "200,nil");
}

// The proxy is garbage at once, so its finaliser runs while read_sio creates the 20000 tables;
// early being nil and meddled true prove that timing. It adds about 2.4 MB (40 strings of 60000
// bytes) and then releases b, so a reader that held on to the buffer's old memory would fail here.
TEST_F(gbuff, a_finaliser_may_grow_and_release_the_buffer_that_is_being_read)
{
    EXPECT_EQ(lua_.run(R"(local rows = {}
        for index = 1, 20000 do rows[index] = {index} end
        gbuff.write_sio(b, rows, "last")
        rows = nil
        collectgarbage()
        getmetatable(newproxy(true)).__gc = function()
            for _ = 1, 40 do b:swrite_string(("x"):rep(60000)) end
            b:__gc()
            meddled = true
        end
        local early = meddled
        local read, last = gbuff.read_sio(b, 2)
        return early, meddled, read[20000][1], last)"),
              "nil,true,20000,last");
}

} // namespace
