#include "app/modules/modules.h"
#include "support/file_roots.h"
#include "support/lua_state.h"

#include <gtest/gtest.h>

namespace
{

TEST(guntil, bit_operations_digests_and_errors)
{
    const test::lua_state lua{luaopen_guntil, luaopen_sbinary};
    const std::pair<const char*, const char*> cases[] = {
        {"guntil.operate_with(2^32 - 1, 255), guntil.operate_with(0/0, -1)", "255,0"},
        {"guntil.ug_operate_with(-1, -1), guntil.ug_operate_with(2^32 - 1, 2^32 - 1)", "4294967295,2147483647"},
        {"guntil.operate_left_shift(1, 31), guntil.operate_right_shift(-8, 1)", "-2147483648,-4"},
        {"guntil.ug_operate_left_shift(1, 31), guntil.ug_operate_left_shift(1, -1)", "2147483648,1"},
        {"guntil.ug_operate_right_shift(2^40, 31), guntil.ug_operate_right_shift(-8, 1)", "1,0"},
        {"guntil.ug_operate_right_shift(2^32 - 1, 32)", "0"},
        {"sbinary.sop_left_shift(1, 32), sbinary.sop_left_shift(1, 257), sbinary.sop_left_shift(-1, -1)", "0,2,0"},
        {"sbinary.sop_right_shift(-1, 40), sbinary.sop_right_shift(1024, 74)", "-1,0"},
        {"sbinary.sop_and(7.9, -1.5), sbinary.sop_or(-2^31, 1), sbinary.sop_xor(5, 3), sbinary.sop_not(0)",
         "7,-2147483647,6,-1"},
        {"guntil.md5('abc\\0d'), guntil.md5(''), guntil.md5(nil)", "900150983cd24fb0d6963f7d28e17f72,,"},
        {"guntil.md5('a', 'b')", "error: Error in guntil.md5 expected 1..1 args, got 2"},
        {"guntil.ug_operate_left_shift(1, {})",
         "error: Error in ug_operate_left_shift (arg 2), expected 'int' got 'table'"},
        {"guntil.application(1)", "error: Error in application::application expected 0..0 args, got 1"},
    };
    for (const auto& [expressions, results] : cases)
        EXPECT_EQ(lua.eval(expressions), results) << expressions;
}

TEST(guntil, settings_live_in_files_that_exist)
{
    const test::file_roots roots;
    roots.ship("game.ini", "[audio]\nvolume=12 loud\n");
    const test::lua_state lua{luaopen_guntil};
    EXPECT_EQ(lua.run(R"(guntil.set_config_string("user", "name", "Ann", "game.ini")
        guntil.set_config_int("user", "age", 30, "missing.ini")
        return guntil.get_config_string("user", "name", nil, "game.ini"),
            guntil.get_config_int("audio", "volume", 0, "game.ini"),
            guntil.get_config_int("user", "age", -1, "missing.ini"),
            guntil.get_config_string("user", "none", nil, "game.ini"),
            guntil.get_config_string("user", "name", "nobody", nil))"),
              "Ann,12,-1,nil,nobody");

    // After a file that is missing, no file is open; an empty name is refused all the same.
    EXPECT_EQ(lua.run(R"(guntil.get_config_int("user", "age", -1, "missing.ini")
        guntil.set_config_string("user", "name", "Bob", "")
        guntil.set_config_int("user", "age", 40, nil)
        return guntil.get_config_string("user", "name", "nobody", ""), guntil.get_config_int("user", "age", -1, nil))"),
              "nobody,-1");
}

TEST(guntil, a_scripts_own_application_is_not_the_running_one)
{
    const test::lua_state lua{luaopen_guntil};
    EXPECT_EQ(lua.run(R"(local running = guntil.application_get_mutable_instance
        local same = swig_equals(guntil.application(), running())
        collectgarbage()
        return same, swig_equals(running(), running()), swig_type(running()))"),
              "false,true,application *");
}

} // namespace
