// The device's log. Any thread may write to it.
#pragma once

#include <functional>
#include <string_view>

namespace platform
{

enum class log_priority
{
    debug = 3,
    warning = 5,
    error = 6
};

/// Takes one record. Sinks are called one at a time and must not log.
using log_sink = std::function<void(log_priority priority, std::string_view tag, std::string_view text)>;

/// Writes one record; by default to standard error, as "D/tag: text" and a line feed where the text has none.
void write_log(log_priority priority, std::string_view tag, std::string_view text);

/// Sends records to `sink` from now on; an empty sink restores standard error.
void set_log_sink(log_sink sink);

} // namespace platform
