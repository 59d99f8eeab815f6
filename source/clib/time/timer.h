// Millisecond timers on the game clock, and the process that fires them. Main thread only.
#pragma once

#include "clib/memory/refobject.h"
#include "clib/time/process.h"

#include <functional>
#include <map>

namespace clib
{

/// Fires a number of times, or endlessly, an interval after its start and after each firing; at most once a frame.
/// Only a timer that is registered with the manager is ever scheduled, and stopping it unregisters it.
class timer : public refobject
{
public:
    using function = std::function<bool(timer*)>;

    enum class timer_state_
    {
        created,
        running,
        paused,
        stopped
    };

    timer() = default;

    /// `times` is the number of firings, negative for no end. `extend` is the caller's own, and is not owned.
    timer(std::uint32_t interval, int times, void* extend, function on_run, function on_complete);

    bool start();
    bool pause();
    bool stop();

    /// The manager calls this when the timer is due.
    virtual void run(std::uint64_t tick);

    /// One firing, and the end after the last one.
    virtual bool _run();
    virtual void _complete();

    timer_state_ get_state() const { return state_; }
    void set_state(timer_state_ state) { state_ = state; }
    std::uint32_t get_interval() const { return interval_; }
    void set_interval(std::uint32_t interval) { interval_ = interval; }
    void* get_extend() const { return extend_; }
    void set_extend(void* extend) { extend_ = extend; }
    std::uint64_t get_next() const { return next_; }
    int get_times() const { return times_; }
    function get_run_func() const { return on_run_; }
    void set_run_func(function on_run) { on_run_ = std::move(on_run); }
    function get_complete_func() const { return on_complete_; }
    void set_complete_func(function on_complete) { on_complete_ = std::move(on_complete); }

protected:
    void set_times(int times) { times_ = times; }

private:
    std::uint32_t interval_ = 0;
    int times_ = 0;
    void* extend_ = nullptr;
    function on_run_;
    function on_complete_;
    timer_state_ state_ = timer_state_::created;
    std::uint64_t next_ = 0;
};

/// Changes to the schedule wait for the next step, so a timer's function may start, pause and stop any timer.
class timer_manager_ex : public process
{
public:
    /// The first call adds the manager to the process manager.
    static timer_manager_ex& get_instance();

    /// A registered timer that is not started.
    ref<timer> create(std::uint32_t interval, int times, void* extend, timer::function on_run,
                      timer::function on_complete);

    /// Registers a timer, once, and keeps it registered although a removal was queued. These four give false for null.
    bool insert(timer* subject);
    bool add(timer* subject) { return enqueue(operation::add, subject); }
    bool pause(timer* subject) { return enqueue(operation::pause, subject); }
    bool remove(timer* subject);

    void update(std::uint32_t elapsed) override;

private:
    enum class operation
    {
        add,
        pause,
        remove
    };

    struct lazy_operation
    {
        operation kind;
        ref<timer> subject;
    };

    /// By due tick; equal ticks keep the order in which they were scheduled.
    using schedule = std::multimap<std::uint64_t, timer*>;

    struct registration
    {
        ref<timer> held;
        schedule::iterator place; // the schedule's end while the timer is not scheduled
        bool leaving = false;     // a removal is queued, and no `insert` has taken it back
    };

    timer_manager_ex();

    bool enqueue(operation kind, timer* subject);
    void apply(const lazy_operation& change);
    void unschedule(registration& entry);

    std::map<timer*, registration> timers_;
    schedule schedule_;
    vector<lazy_operation> queued_;
};

} // namespace clib
