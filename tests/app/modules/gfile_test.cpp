/*
 * Checks Lua file objects and the file functions around them, over three layers: a folder for
 * writing, a folder of shipped files and a pack. Tests prepare the layers through roots_, act
 * through the Lua global f or the gfile table, and compare the results as comma-joined text or the
 * stored bytes. Several tests run the same script on a plain file and a packed one, since a script
 * should see the same reads from both.
 */
#include "app/modules/modules.h"
#include "clib/file/file_content.h"
#include "support/file_roots.h"
#include "support/formats/bytes.h"
#include "support/lua_state.h"

#include <gtest/gtest.h>

namespace
{

using test::hex;

class gfile : public testing::Test
{
protected:
    gfile() { lua_.run("f = gfile.create()"); }

    // Declared before lua_, so the folders exist before the first script runs and are destroyed
    // after the Lua state.
    const test::file_roots roots_;
    const test::lua_state lua_{luaopen_gbuff, luaopen_gfile};
};

TEST_F(gfile, writes_typed_values_and_reads_them_from_disk_and_from_the_pack)
{
    // Values are cut to their width: uchar 300 becomes 2c, ushort 65537 becomes 1, and write_char
    // keeps only the "x" of "xy". write_ulong(-1) stores zero. write_string adds a zero byte and
    // write_char doesn't, so the final "z" has no terminator.
    EXPECT_EQ(lua_.eval(R"(f:open("values", "wb") and f:write_bool(true) and f:write_char("xy") and f:write_uchar(300)
        and f:write_short(-2) and f:write_ushort(65537) and f:write_int(-5) and f:write_uint(2^32 - 1)
        and f:write_long(-2^40) and f:write_ulong(2^63) and f:write_ulong(-1) and f:write_float(1) and f:write_double(2)
        and f:write_string("ab") and f:write_char("z") and f:close())"),
              "true");
    const std::string bytes = hex("01 78 2c feff 0100 fbffffff ffffffff 0000000000ffffff 0000000000000080"
                                  "0000000000000000 0000803f 0000000000000040 616200 7a");
    EXPECT_EQ(roots_.stored("values"), bytes);

    roots_.pack({{"packed", bytes}});
    for (const std::string name : {"values", "packed"})
    {
        // A packed file can be read although is_open() gives false for it, so is_open() doesn't
        // tell whether reads will work.
        EXPECT_EQ(lua_.eval("f:open('" + name + "', 'rb'), f:is_open(), f:write_int(1)"),
                  name == "values" ? "true,true,false" : "true,false,false");
        // The second read_string() ends at the end of the file, not at a zero byte. The reads
        // after it find nothing and give 0, an empty text and false.
        EXPECT_EQ(lua_.eval(R"(f:read_bool(), f:read_char(), f:read_uchar(), f:read_short(), f:read_ushort(),
            f:read_int(), f:read_uint(), f:read_long(), f:read_ulong() == 2^63, f:read_ulong(), f:read_float(),
            f:read_double(), f:read_string(), f:read_string(), f:read_int(), f:read_char(), f:read_bool())"),
                  "true,x,44,-2,1,-5,4294967295,-1099511627776,true,0,1,2,ab,z,0,,false");
    }
}

TEST_F(gfile, a_short_read_takes_what_is_left_in_the_pack_as_on_disk)
{
    roots_.ship("shipped", hex("0102030405"));
    roots_.pack({{"packed", hex("0102030405")}});
    for (const std::string name : {"shipped", "packed"})
    {
        // Four of the five bytes make 0x04030201, which is 67305985. read_short() then gives 0 but
        // still uses up the one byte left, so read_char() gets nothing.
        EXPECT_EQ(lua_.eval("f:open('" + name + "', 'rb'), f:read_int(), f:read_short(), f:read_char(), f:read_bool()"),
                  "true,67305985,0,,false")
            << name;
        EXPECT_EQ(lua_.eval("f:open('" + name + "', 'rb'), f:read_char(), f:read_double(), f:read_uchar()"),
                  "true,\x01,0,0")
            << name;
    }
}

TEST_F(gfile, opens_the_first_allowed_layer_that_has_the_name)
{
    roots_.pack({{"all", "pack"}, {"not shipped", "pack"}});
    roots_.ship("all", "read");
    roots_.store("all", "write");
    roots_.store("not shipped", "write");
    lua_.run("function text(name, targets) return f:open_ex1(name, nil, targets) and f:read_string() end");
    // Targets 7 finds the written file first, 3 leaves that layer out so the shipped file wins
    // over the pack, and 2 leaves only the pack. With 3, "not shipped" comes from the pack
    // although a written copy exists.
    EXPECT_EQ(lua_.eval("text('all', 7), text('all', 3), text('all', 2), text('all', 0), text('not shipped', 3)"),
              "write,read,pack,false,pack");
    EXPECT_EQ(lua_.eval("text('missing', 7), text(nil, 7), f:open('missing', 'ab')"), "false,false,false");
}

TEST_F(gfile, a_kept_write_mode_never_truncates_a_shipped_or_a_mapped_file)
{
    roots_.ship("shipped", "original");
    // A nil mode keeps the "wb" of the open before it. The text goes to a new file in the write
    // layer, and the shipped one stays as it was.
    EXPECT_EQ(lua_.eval("f:open('other', 'wb'), f:open('shipped', nil), f:write_string('new'), f:close()"),
              "true,true,true,true");
    EXPECT_EQ(roots_.read("shipped"), "original");

    // This maps the written copy, which now hides the shipped file. Cutting it short in place
    // would take the pages away from the mapping, so the old bytes must outlast the next "wb"
    // open.
    const auto mapped = clib::file_util::file_content::load("shipped");
    lua_.run("f:open('shipped', 'wb')");
    EXPECT_EQ(clib::as_text(mapped.bytes()), "new" + hex("00"));
}

TEST_F(gfile, sizes_follow_every_change)
{
    // A missing file has the size 4294967295, the largest 32-bit value, which keeps it apart from
    // an empty file with size 0.
    EXPECT_EQ(lua_.eval("gfile.fsize('a'), gfile.fexist('a'), f:open('a', 'w+b'), gfile.fsize('a')"),
              "4294967295,false,true,0");
    // Written bytes wait in memory, so the size on disk is 0 until the flush.
    EXPECT_EQ(lua_.eval("f:write_int(1), gfile.fsize('a'), f:flush(), gfile.fsize('a')"), "true,0,true,4");
    EXPECT_EQ(lua_.eval("f:write_string(('x'):rep(99999)), gfile.fsize('a') > 4"), "true,true");
    // Collecting f must write out the rest: 4 bytes of the int, 99999 of text and its zero byte
    // make 100004.
    EXPECT_EQ(lua_.run("f = nil collectgarbage() return gfile.fsize('a')"), "100004");
    EXPECT_EQ(lua_.eval("gfile.fcopy('a', 'b'), gfile.fmove('b', 'c'), gfile.fremove('a'), gfile.fexist('a'),"
                        "gfile.fexist('b'), gfile.fexist_ex(gfile.get_write_path('c'), true), gfile.fsize('c')"),
              "true,true,true,false,false,true,100004");
}

TEST_F(gfile, buffers_take_what_is_left_and_give_what_is_unread)
{
    roots_.ship("shipped", "0123456789");
    roots_.pack({{"packed", "0123456789"}});
    for (const std::string name : {"shipped", "packed"})
    {
        // three takes "012" and rest takes "3456789", of which sread_short() uses up "34". Only
        // the unread "56789" is written, and writing doesn't consume it, so sread_char() still
        // gives "5". At the end of the file a huge count gives an empty buffer, but a closed file
        // gives no result at all.
        EXPECT_EQ(lua_.run("f:open('" + name + R"(', 'rb')
            local three, rest, none = gfile.read_buff(f, 3), gfile.read_buff(f), gfile.read_buff(f, 2^31)
            rest:sread_short()
            f:open("joined", "wb")
            return f:write_buff(three), f:write_buff(rest), f:write_buff(none), f:write_buff(nil), f:close(),
                rest:sread_char(), select("#", gfile.read_buff(f)), select("#", gfile.read_buff(rest)))"),
                  "true,true,true,false,true,5,0,0");
        EXPECT_EQ(roots_.stored("joined"), "01256789");
    }
}

TEST_F(gfile, lists_and_removes_folders)
{
    roots_.ship("top/a/b/deep", "");
    roots_.ship("top/file", "");
    lua_.run("function listed(...) return table.concat(gfile.list_file(...), ' ') end");
    EXPECT_EQ(lua_.eval("listed('top', false, true, false), listed('top/', true, 0, false), listed('top')"),
              "a a/b,file,");
    // mkdir('a') makes two nested folders with names of 16 hex digits each, so a listing doesn't
    // show the name "a".
    EXPECT_EQ(lua_.eval("gfile.mkdir('a'), listed('', false, true), select('#', gfile.list_file())"),
              "true,0cc175b9c0f1b6a8 0cc175b9c0f1b6a8/31c399e269772661,0");

    lua_.run("top = gfile.get_res_path('top')");
    // With false a folder that has entries is refused; without the flag it goes together with its
    // contents.
    EXPECT_EQ(lua_.eval("gfile.remove_folder(top, false), gfile.remove_folder(top), gfile.fexist('top/file')"),
              "false,true,false");
}

TEST_F(gfile, nil_names_fail_and_bad_arguments_raise)
{
    // The chain of "or" goes on only while each call gives false, so one success would show in the
    // result.
    EXPECT_EQ(lua_.eval("gfile.fexist(nil) or gfile.fexist_ex(nil, true) or gfile.fremove(nil) or gfile.mkdir(nil) or "
                        "gfile.mkfiledir(nil) or gfile.fcopy(nil, nil) or gfile.frename('a', nil) or "
                        "gfile.remove_folder(nil) or f:write_string(nil), gfile.fsize(nil)"),
              "false,4294967295");

    // Argument counts and positions include f itself, so f:open('a') counts as 2. A negative uchar
    // raises an error, unlike the negative ulong that is stored as zero.
    const std::pair<const char*, std::string> cases[] = {
        {"f:write_uchar(-1)", "number must not be negative"},
        {"f:open('a')", "Error in clib::file::open expected 3..3 args, got 2"},
        {"f:write_ulong({})", "Error in clib::file::write_ulong (arg 2), expected 'unsigned long long' got 'table'"},
        {"f:open_ex1('a', 'rb', true)",
         "Error in clib::file::open_ex1 (arg 4), expected 'clib::open_file_target' got 'boolean'"},
        {"f:write_buff(f)", "Error in file_write_buff (arg 2), expected 'clib::sbuff *' got 'clib::file *'"},
        {"gfile.remove_folder('a', 1)",
         "Wrong arguments for overloaded function 'remove_folder'\n  Possible C/C++ prototypes are:\n"
         "    remove_folder(char const *,bool)\n    remove_folder(char const *)\n"},
    };
    for (const auto& [call, message] : cases)
        EXPECT_EQ(lua_.run(call), "error: " + message);
    // A second release does nothing, and using the released object raises an error that pcall
    // turns into false.
    EXPECT_EQ(lua_.run("f:__gc() f:__gc() return (pcall(f.read_int, f))"), "false");
}

} // namespace
