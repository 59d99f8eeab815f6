#include "app/platform_events.h"

#include "clib/script/callback.h"

#include <mutex>
#include <utility>
#include <vector>

namespace app
{
namespace
{

struct event_queue
{
    std::mutex mutex;
    std::vector<std::function<void()>> posted;
};

event_queue& queue()
{
    static auto* const instance = new event_queue; // never destroyed: a Java thread may report while the process ends
    return *instance;
}

std::vector<std::function<void()>> take_posted()
{
    const std::lock_guard lock{queue().mutex};
    return std::exchange(queue().posted, {});
}

} // namespace

void post_platform_event(std::function<void()> event)
{
    const std::lock_guard lock{queue().mutex};
    queue().posted.push_back(std::move(event));
}

void run_platform_events()
{
    for (const std::function<void()>& event : take_posted())
        event();
}

bool script_common_call_func(std::string_view name, int value)
{
    return clib::call_by_name(name, clib::message_form::error_fed_not_exits_spaced, value).taken;
}

bool script_common_call_func(std::string_view name, const char* text)
{
    return clib::call_by_name(name, clib::message_form::error_fed_not_exits_spaced, text).taken;
}

} // namespace app
