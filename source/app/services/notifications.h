// Local notifications, which the Java side shows. This platform has no remote ones and no icon badge: their
// operations exist so that one script runs everywhere, and their events are never raised. GL thread only.
#pragma once

#include "clib/memory/map.h"

namespace notification
{

using notification_info = clib::map<clib::string, clib::string>;

class snotification_manager
{
public:
    static snotification_manager& get_instance();

    /// Nothing when a text is null. What the values mean is the Java side's business; it is not given `badge`.
    void schedule_local_notification(int time, const char* title, const char* text, const char* action, int badge,
                                     int repeat, int flags, int id) const;
    void cancel_local_notification(int id) const;
    void cancel_all_local_notificaions() const;

    /// The Java side does not tell, so the list is empty.
    clib::vector<int> get_scheduled_local_notifications() const { return {}; }

    void set_icon_badge_number(int) const {}
    void register_for_remote_notification_types(int) const {}
    void unregister_for_remote_notifications() const {}
    int get_enabled_remote_notification_types() const { return 0; }

    /// The dotted names of the Lua functions for the remote events.
    clib::string did_register_function;
    clib::string did_launch_remote_function;
    clib::string did_receive_remote_function;
};

/// Each calls the Lua function with that dotted name, and tells whether it returned true.
bool script_did_receive_local(std::string_view name, int app_state, const notification_info& info);
bool script_did_receive_remote(std::string_view name, int app_state, const notification_info& info);
bool script_did_launched_local(std::string_view name, const notification_info& info);
bool script_did_launched_remote(std::string_view name, const notification_info& info);
bool script_did_register_remote(std::string_view name, bool succeeded, const char* text);

} // namespace notification
