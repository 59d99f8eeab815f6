/*
 * Routes log records into a vector under a mutex, so logging and taking may happen on different
 * threads. The sink holds this object's address, so the destructor replaces it.
 */
#include "support/log_capture.h"

#include <utility>

namespace test
{

log_capture::log_capture()
{
    platform::set_log_sink(
        [this](platform::log_priority priority, std::string_view tag, std::string_view text)
        {
            const std::lock_guard lock{mutex_};
            records_.push_back({priority, std::string{tag}, std::string{text}});
        });
}

log_capture::~log_capture()
{
    platform::set_log_sink({});
}

std::vector<log_capture::record> log_capture::take_records()
{
    const std::lock_guard lock{mutex_};
    // The exchange leaves an empty vector behind, so no record is taken twice.
    return std::exchange(records_, {});
}

std::string log_capture::take()
{
    std::string joined;
    for (const record& line : take_records())
        joined += line.text;
    return joined;
}

} // namespace test
