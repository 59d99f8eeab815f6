// A second, simpler task queue, whose tasks report success, failure and progress to the main thread.
// Tasks may report progress from any thread; everything else belongs to the main thread.
#pragma once

#include "clib/memory/map.h"
#include "clib/memory/refobject.h"
#include "clib/task/work_queue.h"

#include <functional>
#include <future>
#include <thread>

namespace clib
{

class task : public refobject
{
public:
    using function = std::function<bool(task*)>;

    /// `run` is called on a worker, the others on the main thread. `data` is the caller's own.
    task(void* data, function run, function complete = {}, function error = {}, function process = {})
        : data_(data),
          run_(std::move(run)),
          complete_(std::move(complete)),
          error_(std::move(error)),
          process_(std::move(process))
    {
    }

    std::uint64_t get_id() const { return reinterpret_cast<std::uintptr_t>(this); }
    void* get_data() const { return data_; }

private:
    friend class taskmanager;

    void* data_;
    function run_;
    function complete_;
    function error_;
    function process_;
};

class taskmanager
{
public:
    ~taskmanager() { dispose(); }

    static taskmanager& get_instance();

    /// Queues a task for the one worker, which this starts if need be, or runs it on a thread of its own, unlisted.
    bool add_task(const ref<task>& work, bool own_thread);

    /// Has the task's process function called at the next update.
    void add_process(const ref<task>& work) { progressed_.push(work); }

    /// Runs a task; false or a standard exception counts as its failure.
    void single_func(const ref<task>& work);

    /// Reports progress, then failures, then successes.
    void onupdate(std::uint32_t elapsed_ms);
    void task_process();
    void task_error();
    void task_complete();

    /// A task is listed from its queueing until it fails or its success is reported.
    ref<task> get_task(std::uint64_t id) const;

    /// Unlists a task; one that has not begun never runs.
    bool remove_task(std::uint64_t id);

    std::size_t get_task_count() const { return waiting_.size(); }
    std::size_t get_complete_count() const { return completed_.size(); }

    bool isrun() const { return worker_.joinable() && !worker_.get_stop_token().stop_requested(); }
    void start();

    /// Both let the worker finish its task and end; the others wait for `start` or `resume`.
    void pause() { exit(); }
    void exit() { worker_.request_stop(); }
    void resume();

    /// Waits for every thread, and drops all tasks.
    void dispose();

private:
    void thread_func(const std::stop_token& stop);
    ref<task> unlist(std::uint64_t id);

    mutable std::mutex listed_mutex_;
    map<std::uint64_t, ref<task>> listed_;
    work_queue<ref<task>> waiting_;
    work_queue<ref<task>> progressed_;
    work_queue<ref<task>> failed_;
    work_queue<ref<task>> completed_;
    std::jthread worker_;
    vector<std::future<void>> own_threads_;
};

} // namespace clib
