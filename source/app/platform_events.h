// Carries what Java threads report over to the GL thread, the only one that may enter Lua.
#pragma once

#include <functional>
#include <string_view>

namespace app
{

/// Any thread. `event` holds copies of all it needs, and runs at the start of the next frame.
void post_platform_event(std::function<void()> event);

/// GL thread: runs the posted events in their order.
void run_platform_events();

/// GL thread: calls the Lua function with that dotted name, and tells whether it returned true.
bool script_common_call_func(std::string_view name, int value);
bool script_common_call_func(std::string_view name, const char* text);

} // namespace app
