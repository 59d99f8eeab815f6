// The time that one frame may spend on a queue of work.
#pragma once

#include "clib/time/time_ex.h"

namespace sui
{

/// Ask after each piece of work, not before: every frame then gets at least one done.
class work_budget
{
public:
    explicit work_budget(std::int32_t milliseconds) : milliseconds_(milliseconds) {}

    bool is_spent() const { return static_cast<std::int64_t>(clib::time_ex::get_tick() - start_) >= milliseconds_; }

private:
    std::int32_t milliseconds_;
    std::uint64_t start_ = clib::time_ex::get_tick();
};

} // namespace sui
