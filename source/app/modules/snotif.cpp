/*
 * Lets scripts set the icon badge, register for remote notifications and schedule or cancel local
 * ones. Each call goes straight to the one snotification_manager, which also holds the names of
 * the script functions for registration, remote launch and remote receipt. This code keeps no
 * state of its own.
 */
#include "app/modules/modules.h"
#include "app/services/notifications.h"
#include "bind/module.h"

namespace
{

notification::snotification_manager& manager()
{
    return notification::snotification_manager::get_instance();
}

// Passes its eight arguments on in the same order. The id is what cancel_local takes later, so a
// script that wants to cancel a single notification has to remember it.
void schedule_local(int time, const char* title, const char* text, const char* action, int badge, int repeat, int flags,
                    int id)
{
    manager().schedule_local_notification(time, title, text, action, badge, repeat, flags, id);
}

int get_scheduled_locals(lua_State* L)
{
    clib::lua_table list{L};
    // The key is raised before each use, so the list starts at 1 as Lua expects: ids 7 and 9
    // become list[1] = 7 and list[2] = 9. With nothing scheduled the script gets an empty table,
    // not nil.
    for (int key = 0; const int id : manager().get_scheduled_local_notifications())
        list.set(++key, id);
    return 1;
}

} // namespace

int luaopen_snotif(lua_State* L)
{
    using name = std::string_view;

    bind::module module{L, "snotif"};
    // The notification types are bits that can be added, so sound and alert make 6 for reg_remote,
    // while the app states are plain consecutive numbers.
    module.constant("remote_notification_type_none", 0)
        .constant("remote_notification_type_badge", 1)
        .constant("remote_notification_type_sound", 2)
        .constant("remote_notification_type_alert", 4)
        .constant("app_state_active", 0)
        .constant("app_state_inactive", 1)
        .constant("app_state_background", 2);

    module.qualify_functions("notification::");
    module.function<[](int number) { manager().set_icon_badge_number(number); }>("set_icon_badge_number");
    // Each of these three setters overwrites the name stored before, so one function per event is
    // remembered.
    module.function<[](name function) { manager().did_register_function = function; }>("set_on_did_reg");
    module.function<[](name function) { manager().did_launch_remote_function = function; }>(
        "set_on_did_launching_remote");
    module.function<[](name function) { manager().did_receive_remote_function = function; }>(
        "set_on_did_receive_remote");
    module.function<[](int types) { manager().register_for_remote_notification_types(types); }>("reg_remote");
    module.function<[] { manager().unregister_for_remote_notifications(); }>("unreg_remote");
    module.function<[] { return manager().get_enabled_remote_notification_types(); }>("get_enabled_remote_types");
    module.function<&schedule_local>("schedule_local");
    module.function<[](int id) { manager().cancel_local_notification(id); }>("cancel_local");
    module.function<[] { manager().cancel_all_local_notificaions(); }>("cancel_all_locals");
    module.native<&get_scheduled_locals>("get_scheduled_locals");
    return module.open();
}
