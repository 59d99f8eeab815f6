/*
 * Checks the service modules at the border between Lua, C++ and Java. Outgoing calls are made from
 * Lua and verified by the lines that the Java side logs, or by fixed answers where a module does
 * nothing. Incoming events are raised by calling the C++ managers directly, after which the Lua
 * globals set by the handlers are read back. Some tests use a full game, others load just the
 * modules they need into a bare Lua state.
 */
#include "app/jni_bridge.h"
#include "app/modules/modules.h"
#include "app/services/device_records.h"
#include "app/services/game_center.h"
#include "app/services/notifications.h"
#include "app/services/picker.h"
#include "desktop/java_vm.h"
#include "platform/java.h"
#include "support/game.h"
#include "support/locations.h"
#include "support/log_capture.h"
#include "support/lua_state.h"

#include <gmock/gmock.h>

namespace
{

TEST(services, notifications_and_urls_reach_java_in_its_order)
{
    test::game game;
    // The whole log is compared below, so calls that leave no line there are checked too: the
    // notification with a nil text and the nil URL must not reach Java.
    game.play(R"(
        snotif.schedule_local(1, "标题", "t2", "t3", 5, 6, 7, 8)
        snotif.schedule_local(1, "t1", nil, "t3", 5, 6, 7, 8)
        expect_equal(snotif.get_scheduled_locals("anything"), {})
        snotif.cancel_local(7)
        snotif.cancel_all_locals()
        snotif.reg_remote(snotif.remote_notification_type_alert)
        expect_equal(snotif.get_enabled_remote_types(), 0)
        expect_error("Error in notification::cancel_local expected 1..1 args, got 0", snotif.cancel_local)

        sapp.open_url("http://host/?a=1&b=`c`")
        sapp.open_url(nil)
    )");
    // Java receives the last Lua argument first: 8 moves in front of 1, the texts follow, then 6
    // and 7. The 5 is not passed on.
    EXPECT_EQ(game.log(), "I/NotifyManager: add(8, 1, 标题, t2, t3, 6, 7)\n"
                          "I/NotifyManager: remove(7)\n"
                          "I/NotifyManager: clear()\n"
                          "I/GameActivity: openBrowser(http://host/?a=1&b=`c`)\n");
}

TEST(services, the_picker_asks_java_and_tells_its_delegate)
{
    test::lua_state lua{luaopen_spicker};
    test::log_capture log;
    // The expression is evaluated three times: without Java, with Java, and with a nil path. It
    // reads the global path anew each time, so changing that variable is enough to change the
    // case.
    const std::string open_both = "spicker.spicker_open_camera(1, 2, path, true), "
                                  "spicker.spicker_open_photo(3, 4, path, 5, 6, true, 'unused')";
    lua.run("path = 'out.jpg'");
    EXPECT_EQ(lua.eval(open_both), "false,false");
    EXPECT_EQ(log.take(), "find methodid error");

    const test::temp_folder folder;
    desktop::java_vm java{test::build_path("fenra.jar"), folder.path()};
    platform::set_java_vm(java.get());
    java.call("com/morvane/fenra/UiThread", "end", "()V"); // its answers would find no natives in this program

    // Java writes its lines to the stderr of this process. The capture covers both evaluations, so
    // one line for each open call shows that the nil path stopped the second pair before Java.
    testing::internal::CaptureStderr();
    lua.eval("spicker.spicker_can_camera(), spicker.spicker_can_photo(), " + open_both);
    lua.run("path = nil");
    EXPECT_EQ(lua.eval(open_both), "false,false");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "I/Engine: can_camera()\nI/Engine: can_photo()\n"
                                                      "I/Engine: open_camera(1, 2, out.jpg)\n"
                                                      "I/Engine: open_photo(3, 4, out.jpg)\n");
    EXPECT_EQ(log.take(), "outpath:out.jpgfind methodid success");

    lua.run("function on_picked(flag) picked = flag end; spicker.set_delegate_script('on_picked')");
    // Stands in for an answer from Java; the manager looks up the stored name and passes the flag
    // to that Lua function.
    spicker::spicker_manager::get_instance().on_result(true);
    EXPECT_EQ(lua.eval("picked"), "true");

    EXPECT_EQ(app::get_net_work(), app::reach_status_no); // no activity is named yet
    // The activity's class name is what the network query needs: before this call it answers
    // reach_status_no, afterwards it gets wifi from Java.
    app::init_path(nullptr, nullptr, "com/morvane/fenra/pelmorad/GameActivity");
    EXPECT_EQ(app::get_net_work(), app::reach_status_wifi);
}

TEST(services, the_sharing_modules_check_their_arguments_and_do_nothing)
{
    // These modules still validate the number and types of their arguments, so a wrong call raises
    // an error that eval returns as text, while a correct one gives a fixed result such as false,
    // 0 or nil.
    test::lua_state lua{luaopen_gweixin, luaopen_gweibo};
    EXPECT_EQ(lua.eval("gweixin.send_text('a', 'b', 1), gweixin.check_target(), gweixin.wx_scene_timeline"),
              "false,0,1");
    EXPECT_EQ(lua.eval("gweibo.open(), gweibo.get_api(), gweibo.wb_err_code_unknown"), "false,nil,-100");
    EXPECT_EQ(lua.eval("gweixin.send_text('a', 'b')"),
              "error: Error in gweixin_i::send_text expected 3..3 args, got 2");
    EXPECT_EQ(lua.eval("gweibo.register_app({})"),
              "error: Error in gweibo_i::register_app (arg 1), expected 'char const *' got 'table'");
}

TEST(services, events_that_this_platform_never_raises_have_their_arguments)
{
    test::lua_state lua{luaopen_ggamecenter};
    // The handler assigns both globals on every call, so a missing second argument resets b to nil
    // and nothing is left over from the event before. Its return value of true is what
    // on_authentication_changed hands back below.
    lua.run("function on_event(...) a, b = ...; return true end; ggamecenter.set_listener('on_event'); "
            "ggamecenter.authenticate()");
    EXPECT_EQ(lua.eval("a"), "nil");

    EXPECT_TRUE(gamecenter::manager::get_instance().on_authentication_changed(true, "player"));
    EXPECT_EQ(lua.eval("a.result, a.id"), "true,player");
    notification::script_did_receive_remote("on_event", 2, {{"key", "value"}});
    EXPECT_EQ(lua.eval("a, b.key"), "2,value");
    notification::script_did_launched_remote("on_event", {{"key", "value"}});
    EXPECT_EQ(lua.eval("a.key, b"), "value,nil");
    notification::script_did_register_remote("on_event", false, "why");
    EXPECT_EQ(lua.eval("a, b"), "false,why");
}

TEST(services, an_unknown_interface_has_an_address_of_zeros)
{
    // Linux interface names have at most 15 characters, so this one cannot exist. The real address
    // differs between machines, so the next check tests only its form, including the newline at
    // the end.
    EXPECT_EQ(app::get_mac_address("no interface has a name as long as this one"), "00:00:00:00:00:00\n");
    EXPECT_THAT(*app::_get_mac_address(), testing::MatchesRegex("([0-9a-f]{2}:){5}[0-9a-f]{2}\n"));
}

} // namespace
