#include "app/platform_events.h"

#include "clib/script/callback.h"

#include <mutex>
#include <utility>
#include <vector>

namespace app
{
namespace
{

std::mutex mutex;
std::vector<std::function<void()>> posted;

std::vector<std::function<void()>> take_posted()
{
    const std::lock_guard lock{mutex};
    return std::exchange(posted, {});
}

} // namespace

void post_platform_event(std::function<void()> event)
{
    const std::lock_guard lock{mutex};
    posted.push_back(std::move(event));
}

void run_platform_events()
{
    for (const std::function<void()>& event : take_posted())
        event();
}

bool script_common_call_func(std::string_view name, int value)
{
    return clib::call_by_name(name, clib::message_form::form_2, value).taken;
}

bool script_common_call_func(std::string_view name, const char* text)
{
    return clib::call_by_name(name, clib::message_form::form_2, text).taken;
}

} // namespace app
