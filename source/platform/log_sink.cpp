#include "platform/log_sink.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace platform
{
namespace
{

struct log_state
{
    std::mutex mutex;
    log_sink sink;
};

log_state& state()
{
    static auto* const instance = new log_state; // never destroyed: destructors of other statics may log
    return *instance;
}

char letter_of(log_priority priority)
{
    if (priority == log_priority::error)
        return 'E';
    return priority == log_priority::warning ? 'W' : 'D';
}

void write_to_standard_error(log_priority priority, std::string_view tag, std::string_view text)
{
    // One write, so that the record stays whole beside what the Java side prints.
    std::string record{letter_of(priority), '/'};
    record.append(tag).append(": ").append(text);
    if (!text.ends_with('\n'))
        record += '\n';
    std::fwrite(record.data(), 1, record.size(), stderr);
}

} // namespace

void write_log(log_priority priority, std::string_view tag, std::string_view text)
{
    const std::lock_guard lock{state().mutex};
    if (state().sink)
        state().sink(priority, tag, text);
    else
        write_to_standard_error(priority, tag, text);
}

void set_log_sink(log_sink sink)
{
    const std::lock_guard lock{state().mutex};
    state().sink = std::move(sink);
}

} // namespace platform
