// Timers that call a Lua function by its dotted name, and that scripts know by their ids. GL thread only.
#pragma once

#include "clib/memory/map.h"
#include "clib/time/timer.h"

namespace app
{

class script_timer : public clib::timer
{
public:
    static clib::ref<script_timer> create() { return clib::make_ref<script_timer>(); }

    /// An empty name leaves the stored one.
    void set_script_fun(std::string_view name);
    void set_run_times(int times) { set_times(times); }

    /// Calls the function with the timer's id, and tells whether that succeeded. The timer goes on either way.
    bool _run() override;
    void _complete() override;

private:
    clib::string function_;
};

/// Keeps each timer until its last firing; a stopped or paused one can be started again.
class script_timer_manager
{
public:
    static script_timer_manager& get_instance();

    /// Starts a timer that fires `times` times, or endlessly when that is negative. Gives its id; 0 for an empty name.
    std::int64_t create(std::string_view function, std::uint32_t interval, int times);

    /// For an unknown id `start` and `pause` are false, and `stop` is true.
    bool start(std::int64_t id);
    bool stop(std::int64_t id);
    bool pause(std::int64_t id);

    clib::timer* find(std::int64_t id) const;

    /// Both are false for null, and `add` also for a timer that is kept already.
    bool add(script_timer* timer);
    bool remove(const script_timer* timer);

    void dispose() { timers_.clear(); }

private:
    clib::map<std::int64_t, clib::ref<script_timer>> timers_;
};

} // namespace app
