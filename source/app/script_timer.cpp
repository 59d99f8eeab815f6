#include "app/script_timer.h"

#include "clib/script/callback.h"

namespace app
{

void script_timer::set_script_fun(std::string_view name)
{
    if (!name.empty())
        function_ = name;
}

bool script_timer::_run()
{
    return clib::call_by_name(function_, clib::message_form::lines_fed, get_pid()).succeeded;
}

void script_timer::_complete()
{
    script_timer_manager::get_instance().remove(this);
}

script_timer_manager& script_timer_manager::get_instance()
{
    static script_timer_manager instance;
    return instance;
}

std::int64_t script_timer_manager::create(std::string_view function, std::uint32_t interval, int times)
{
    if (function.empty())
        return 0;

    const clib::ref<script_timer> timer = script_timer::create();
    timer->set_script_fun(function);
    timer->set_interval(interval);
    timer->set_run_times(times);
    add(timer.get());
    start(timer->get_pid());
    return timer->get_pid();
}

bool script_timer_manager::start(std::int64_t id)
{
    clib::timer* const timer = find(id);
    // A timer that was stopped has left the timer manager, so every start registers it.
    return clib::timer_manager_ex::get_instance().insert(timer) && timer->start();
}

bool script_timer_manager::stop(std::int64_t id)
{
    clib::timer* const timer = find(id);
    return !timer || timer->stop();
}

bool script_timer_manager::pause(std::int64_t id)
{
    clib::timer* const timer = find(id);
    return timer && timer->pause();
}

clib::timer* script_timer_manager::find(std::int64_t id) const
{
    const auto found = timers_.find(id);
    return found == timers_.end() ? nullptr : found->second.get();
}

bool script_timer_manager::add(script_timer* timer)
{
    return timer && timers_.emplace(timer->get_pid(), timer).second;
}

bool script_timer_manager::remove(const script_timer* timer)
{
    if (timer)
        timers_.erase(timer->get_pid());
    return timer != nullptr;
}

} // namespace app
