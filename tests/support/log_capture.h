// Collects what the library logs, in place of standard error, for as long as it lives.
#pragma once

#include "platform/log_sink.h"

#include <mutex>
#include <string>
#include <vector>

namespace test
{

class log_capture
{
public:
    struct record
    {
        platform::log_priority priority;
        std::string tag;
        std::string text;

        bool operator==(const record&) const = default;
    };

    log_capture();
    ~log_capture();

    /// The records since the last take.
    std::vector<record> take_records();

    /// The texts of the records since the last take, joined as they are.
    std::string take();

private:
    std::mutex mutex_;
    std::vector<record> records_;
};

} // namespace test
