/*
 * Runs timers against the game clock in two stages. Starting, pausing or stopping a timer sets its
 * own state at once but only queues the change to the schedule; an update first applies the queue
 * and then fires what is due. A timer that has fired queues its next start or, once its count is
 * zero, completes and stops. Registrations hold the timers, while the schedule merely points at
 * them.
 */
#include "clib/time/timer.h"

#include "clib/time/time_ex.h"

namespace clib
{

timer::timer(std::uint32_t interval, int times, void* extend, function on_run, function on_complete)
    : interval_(interval),
      times_(times),
      extend_(extend),
      on_run_(std::move(on_run)),
      on_complete_(std::move(on_complete))
{
}

bool timer::start()
{
    next_ = time_ex::get_tick() + interval_;
    state_ = timer_state_::running;
    return timer_manager_ex::get_instance().add(this);
}

bool timer::pause()
{
    state_ = timer_state_::paused;
    return timer_manager_ex::get_instance().pause(this);
}

bool timer::stop()
{
    // Only the change into stopped queues a removal, so stopping again after its own function did
    // so adds nothing.
    if (std::exchange(state_, timer_state_::stopped) != timer_state_::stopped)
        timer_manager_ex::get_instance().remove(this);
    return true;
}

void timer::run(std::uint64_t)
{
    if (state_ != timer_state_::running)
        return;
    if (times_ != 0)
        _run();
    if (times_ > 0)
        --times_;

    // A count of 2 fires, restarts, fires again and completes. A negative count is never lowered,
    // and one that began at 0 completes without firing.
    if (times_ == 0)
    {
        _complete();
        stop();
    }
    else if (state_ == timer_state_::running) // unless its own function paused or stopped it
    {
        start();
    }
}

bool timer::_run()
{
    if (const function on_run = on_run_) // a copy: the function may replace itself
        on_run(this);
    return true;
}

void timer::_complete()
{
    if (const function on_complete = on_complete_)
        on_complete(this);
}

timer_manager_ex::timer_manager_ex()
{
    process_manager::get_instance().add(this);
}

timer_manager_ex& timer_manager_ex::get_instance()
{
    static timer_manager_ex instance;
    return instance;
}

ref<timer> timer_manager_ex::create(std::uint32_t interval, int times, void* extend, timer::function on_run,
                                    timer::function on_complete)
{
    auto made = make_ref<timer>(interval, times, extend, std::move(on_run), std::move(on_complete));
    insert(made.get());
    return made;
}

bool timer_manager_ex::insert(timer* subject)
{
    if (!subject)
        return false;
    // A timer already registered keeps its entry and its place; just the pending removal is taken
    // back.
    timers_.try_emplace(subject, registration{subject, schedule_.end()}).first->second.leaving = false;
    return true;
}

bool timer_manager_ex::remove(timer* subject)
{
    if (const auto found = timers_.find(subject); found != timers_.end())
        found->second.leaving = true;
    return enqueue(operation::remove, subject);
}

void timer_manager_ex::update(std::uint32_t)
{
    for (const lazy_operation& change : std::exchange(queued_, {}))
        apply(change);

    // The clock is read once and restarts wait in the queue, so even an interval of 0 cannot keep
    // this loop going.
    const std::uint64_t now = time_ex::get_tick();
    while (!schedule_.empty() && schedule_.begin()->first <= now)
    {
        timer* const due = schedule_.begin()->second;
        // The place is given up before the run, or the loop would meet the same entry again. The
        // registration lasts until a later update, so a timer outlives its own stop.
        unschedule(timers_.at(due));
        due->run(now);
    }
}

bool timer_manager_ex::enqueue(operation kind, timer* subject)
{
    if (subject)
        queued_.push_back({kind, subject});
    return subject != nullptr;
}

void timer_manager_ex::apply(const lazy_operation& change)
{
    const auto found = timers_.find(change.subject.get());
    if (found == timers_.end())
        return;

    // Dropping the old place first leaves a timer that was started twice with one entry, at its
    // latest due tick.
    unschedule(found->second);
    if (change.kind == operation::add)
        found->second.place = schedule_.emplace(change.subject->get_next(), change.subject.get());
    else if (change.kind == operation::remove && found->second.leaving)
        timers_.erase(found);
}

void timer_manager_ex::unschedule(registration& entry)
{
    if (entry.place != schedule_.end())
        schedule_.erase(std::exchange(entry.place, schedule_.end()));
}

} // namespace clib
