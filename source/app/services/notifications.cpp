#include "app/services/notifications.h"

#include "clib/script/callback.h"
#include "platform/java.h"

namespace notification
{
namespace
{

constexpr const char* java_class = "com/morvane/fenra/pelmorad/NotifyManager";
constexpr clib::message_form form = clib::message_form::error_fed_not_exits_spaced;

auto snotification_push_info(const notification_info& info)
{
    return [&info](clib::lua_table& table)
    {
        for (const auto& [key, value] : info)
            table.set(key, value);
    };
}

} // namespace

snotification_manager& snotification_manager::get_instance()
{
    static snotification_manager instance;
    return instance;
}

void snotification_manager::schedule_local_notification(int time, const char* title, const char* text,
                                                        const char* action, int, int repeat, int flags, int id) const
{
    if (title && text && action)
        platform::static_method{java_class, "add", "(IILjava/lang/String;Ljava/lang/String;Ljava/lang/String;II)Z"}
            .call({id, time, title, text, action, repeat, flags});
}

void snotification_manager::cancel_local_notification(int id) const
{
    platform::static_method{java_class, "remove", "(I)Z"}.call({id});
}

void snotification_manager::cancel_all_local_notificaions() const
{
    platform::static_method{java_class, "clear", "()Z"}.call();
}

bool script_did_receive_local(std::string_view name, int app_state, const notification_info& info)
{
    return clib::call_by_name(name, form, app_state, snotification_push_info(info)).taken;
}

bool script_did_receive_remote(std::string_view name, int app_state, const notification_info& info)
{
    return script_did_receive_local(name, app_state, info);
}

bool script_did_launched_local(std::string_view name, const notification_info& info)
{
    return clib::call_by_name(name, form, snotification_push_info(info)).taken;
}

bool script_did_launched_remote(std::string_view name, const notification_info& info)
{
    return script_did_launched_local(name, info);
}

bool script_did_register_remote(std::string_view name, bool succeeded, const char* text)
{
    return clib::call_by_name(name, form, succeeded, text).taken;
}

} // namespace notification
