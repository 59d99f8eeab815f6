/*
 * Runs Lua scripts against the s_system module and compares the device, locale and network values
 * it returns. Two tests start a whole game, where the records come from Java and network changes
 * arrive as messages. The other fills the platform::device singleton by hand and loads the module
 * alone into a bare Lua state.
 */
#include "app/modules/modules.h"
#include "platform/device.h"
#include "support/game.h"
#include "support/lua_state.h"

namespace
{

TEST(s_system, the_records_come_from_java_in_three_forms)
{
    test::game game;
    // The digest is defined before play so that the script can read it as a global. An empty
    // identifier stays empty in the digest record instead of being hashed. Lua escapes are
    // decimal: \214\208 is the byte pair D6 D0, which is 中 in GBK.
    game.define("serial_digest", test::md5_text("FENRA0001")).play(R"lua(
        expect_equal(s_system.get_device_info_utf8(), {
            name = "Fenra desktop", model = "Desktop 1", serial = "FENRA0001", macaddress = "02:00:00:00:00:01",
            wifi_macaddress = "02:00:00:00:00:02", sim_countrycode = "cn", sim_serial = "89860000000000000001",
            cpu_serial = "0000000000000001", cpu_model = "Desktop CPU", system_name = "Linux", system_version = "1.0",
            identifier = "", identifierForVendor = ""})
        expect_equal(s_system.get_locale_info_utf8(), {
            country = "CN", language = "zh", displayname = "中文 (中国)", currencycode = "CNY", currencysymbol = "￥"})
        expect_equal(s_system.get_locale_info_gbk().displayname, "\214\208\206\196 (\214\208\185\250)")
        expect_equal(s_system.get_device_info_gbk(), s_system.get_device_info_utf8())

        local digests = s_system.get_device_info_encrypt()
        expect_equal({digests.serial, digests.identifier}, {serial_digest, ""})
        expect_equal(#s_system.get_locale_info_encrypt().country, 32)
        expect_error("Error in get_locale_info_utf8 expected 0..0 args, got 1", s_system.get_locale_info_utf8, 1)

        for key, value in pairs({ua = "morvanefenra", channel = "", serial = "FENRA0001", [5] = "FENRA0001"}) do
            expect_equal(s_system.getinfo(key), value, key)
        end
        expect_equal({s_system.getinfo("deviceid"), s_system.getinfo(), s_system.getinfo({}), s_system.getinfo("ua", 1)}, {})
    )lua");
}

TEST(s_system, a_field_that_gbk_cannot_hold_is_empty)
{
    // The byte \xff is not valid UTF-8 and GBK has no code for the emoji, so language and
    // displayname come out empty while CN and CNY survive.
    platform::device::get_instance().locale = {"CN", "\xff", "😀", "CNY", ""};
    test::lua_state lua{luaopen_s_system};
    lua.run("locale = s_system.get_locale_info_gbk()");
    EXPECT_EQ(lua.eval("locale.country, locale.language, locale.displayname, locale.currencycode"), "CN,,,CNY");
}

TEST(s_system_threads, a_network_change_reaches_the_script_in_the_next_frame)
{
    test::game game;
    game.play(R"lua(
        expect_equal(s_system.get_reach_internet(), s_system.reach_status_wifi)
        local changes = record("on_network")
        s_system.set_reach_internet_script("on_network")
        send("background", "network -1", "network 1", "foreground")
        expect_equal({changes, s_system.get_reach_internet()}, {{{0}, {2}}, s_system.reach_status_wwan})

        s_system.set_reach_internet_script(nil)
        send("network 0")
        expect_equal(#changes, 2)
    )lua");
    // Each status is the number sent plus one: -1, 1 and 0 print 0, 2 and 1. The last change has
    // no script line because the script name was set to nil before it.
    EXPECT_EQ(game.output(), "on_update_internet internet status: 0 \n"
                             "on_update_internet script_internet_ status:0 \n"
                             "on_update_internet internet status: 2 \n"
                             "on_update_internet script_internet_ status:2 \n"
                             "on_update_internet internet status: 1 \n");
}

} // namespace
