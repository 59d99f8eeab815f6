// Runs the back functions of calls on worker threads, and their front functions on the main thread once a frame.
// Any thread may add calls; everything else belongs to the main thread.
#pragma once

#include "clib/task/call.h"
#include "clib/task/work_queue.h"

#include <thread>

namespace clib
{

class task_manager
{
public:
    virtual ~task_manager() { dispose(); }

    static task_manager& get_instance();

    /// Starts the workers; false when there are some already. `interval` is the longest that an idle worker may take
    /// to notice a call, in milliseconds. Ours are woken at once, which meets any.
    bool init(int thread_count, std::uint32_t interval);
    bool start();

    /// Queues a call for a worker, or for the next `front_update` when it has only a front function. False for null
    /// and for a call without functions.
    bool add(ref<call> job);
    bool add(call::function back, call::function front) { return add(call::create(std::move(front), std::move(back))); }
    bool add_front(ref<call> job);
    bool add_back(ref<call> job);

    /// A worker's step: runs the back function and passes the call on to the main thread.
    void single_call(ref<call> job);

    /// Runs the front functions of the calls that are ready.
    void front_update();

    /// Tells the workers to end after their current call, without waiting for them.
    void exit();

    /// Ends and joins every worker, and drops the calls that are still queued.
    void dispose();

private:
    int thread_count_ = 1;
    work_queue<ref<call>> back_queue_;
    work_queue<ref<call>> front_queue_;
    vector<std::jthread> workers_;
    vector<std::jthread> leaving_workers_;
};

} // namespace clib
