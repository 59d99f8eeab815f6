#include "clib/task/taskmanager.h"

namespace clib
{
namespace
{

bool call_if_set(const task::function& function, const ref<task>& work)
{
    return function && function(work.get());
}

} // namespace

taskmanager& taskmanager::get_instance()
{
    static taskmanager instance;
    return instance;
}

bool taskmanager::add_task(const ref<task>& work, bool own_thread)
{
    if (!work)
        return false;
    if (own_thread)
    {
        std::erase_if(own_threads_, [](const std::future<void>& thread)
                      { return thread.wait_for(std::chrono::seconds{0}) == std::future_status::ready; });
        own_threads_.push_back(std::async(std::launch::async, [this, work] { single_func(work); }));
        return true;
    }

    {
        const std::lock_guard lock{listed_mutex_};
        listed_.emplace(work->get_id(), work);
    }
    waiting_.push(work);
    start();
    return true;
}

void taskmanager::single_func(const ref<task>& work)
{
    bool succeeded = false;
    try
    {
        succeeded = call_if_set(work->run_, work);
    }
    catch (const std::exception&)
    {
        succeeded = false;
    }

    if (!succeeded)
        unlist(work->get_id());
    (succeeded ? completed_ : failed_).push(work);
}

void taskmanager::onupdate(std::uint32_t)
{
    task_process();
    task_error();
    task_complete();
}

void taskmanager::task_process()
{
    for (const ref<task>& work : progressed_.take_all())
        call_if_set(work->process_, work);
}

void taskmanager::task_error()
{
    for (const ref<task>& work : failed_.take_all())
        call_if_set(work->error_, work);
}

void taskmanager::task_complete()
{
    for (const ref<task>& work : completed_.take_all())
    {
        call_if_set(work->complete_, work);
        unlist(work->get_id());
    }
}

ref<task> taskmanager::get_task(std::uint64_t id) const
{
    const std::lock_guard lock{listed_mutex_};
    const auto found = listed_.find(id);
    return found == listed_.end() ? nullptr : found->second;
}

bool taskmanager::remove_task(std::uint64_t id)
{
    const ref<task> work = unlist(id);
    waiting_.remove(work);
    return work != nullptr;
}

void taskmanager::start()
{
    if (isrun())
        return;
    worker_ = {}; // joins a worker that is still finishing its task, so that tasks keep their order
    worker_ = std::jthread{[this](const std::stop_token& stop) { thread_func(stop); }};
}

void taskmanager::resume()
{
    exit();
    start();
}

void taskmanager::dispose()
{
    worker_ = {};
    own_threads_.clear();
    for (auto* tasks : {&waiting_, &progressed_, &failed_, &completed_})
        tasks->take_all();
    listed_.clear();
}

void taskmanager::thread_func(const std::stop_token& stop)
{
    while (const std::optional<ref<task>> work = waiting_.wait_for_next(stop))
        single_func(*work);
}

ref<task> taskmanager::unlist(std::uint64_t id)
{
    const std::lock_guard lock{listed_mutex_};
    auto entry = listed_.extract(id);
    return entry ? std::move(entry.mapped()) : nullptr;
}

} // namespace clib
