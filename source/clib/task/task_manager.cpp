#include "clib/task/task_manager.h"

namespace clib
{

task_manager& task_manager::get_instance()
{
    static task_manager instance;
    return instance;
}

bool task_manager::init(int thread_count, std::uint32_t)
{
    if (!workers_.empty())
        return false;
    thread_count_ = thread_count;
    return start();
}

bool task_manager::start()
{
    for (int count = 0; count < thread_count_; ++count)
    {
        workers_.emplace_back(
            [this](const std::stop_token& stop)
            {
                while (std::optional<ref<call>> job = back_queue_.wait_for_next(stop))
                    single_call(std::move(*job));
            });
    }
    return true;
}

bool task_manager::add(ref<call> job)
{
    if (job && job->get_back_func())
        return add_back(std::move(job));
    return job && job->get_front_func() && add_front(std::move(job));
}

bool task_manager::add_front(ref<call> job)
{
    if (!job)
        return false;
    front_queue_.push(std::move(job));
    return true;
}

bool task_manager::add_back(ref<call> job)
{
    if (!job)
        return false;
    back_queue_.push(std::move(job));
    return true;
}

void task_manager::single_call(ref<call> job)
{
    if (job->get_back_func())
        job->get_back_func()(job.get());

    // The worker keeps no reference, so what the functions hold is destroyed on the main thread.
    if (job->get_front_func())
        add_front(std::move(job));
}

void task_manager::front_update()
{
    for (const ref<call>& job : front_queue_.take_all())
    {
        if (job->get_front_func())
            job->get_front_func()(job.get());
    }
}

void task_manager::exit()
{
    for (std::jthread& worker : workers_)
    {
        worker.request_stop();
        leaving_workers_.push_back(std::move(worker));
    }
    workers_.clear();
}

void task_manager::dispose()
{
    exit();
    leaving_workers_.clear();
    back_queue_.take_all();
    front_queue_.take_all();
}

} // namespace clib
