/*
 * Checks two background task managers: one pairs a worker function with a function for the calling
 * thread, the other runs tasks that report progress, success or failure. Work goes to a worker
 * thread, and its outcome waits until the test calls front_update or onupdate. The strings and
 * sets that those reports change therefore need no lock. Latches fix the moments at which a worker
 * may go on.
 */
#include "clib/io/memory_stream.h"
#include "clib/task/task_manager.h"
#include "clib/task/taskmanager.h"
#include "support/wait.h"

#include <gtest/gtest.h>

#include <latch>
#include <set>

namespace
{

TEST(task_threads, back_functions_run_on_a_worker_and_front_functions_follow_in_order)
{
    clib::task_manager tasks;
    EXPECT_FALSE(tasks.add(nullptr));
    EXPECT_FALSE(tasks.add(nullptr, nullptr));

    const auto main_thread = std::this_thread::get_id();
    std::string order;
    for (const char letter : {'a', 'b', 'c'})
    {
        // Copies letter, because the loop variable is gone by the time the worker runs.
        const auto back = [=](clib::call* job)
        {
            EXPECT_NE(std::this_thread::get_id(), main_thread);
            return job->get_buf()->write_bytes(&letter, 1);
        };
        tasks.add(back, [&](clib::call* job) { return !(order += clib::as_text(job->get_buf()->written())).empty(); });
    }
    // Without a back function this entry needs no worker. It was added before init started one, so
    // its 0 comes ahead of a, b and c.
    tasks.add(nullptr, [&](clib::call*) { return !(order += '0').empty(); });

    ASSERT_TRUE(tasks.init(1, 2));
    EXPECT_FALSE(tasks.init(1, 2));
    ASSERT_TRUE(test::eventually([&] { return tasks.front_update(), order.size() == 4; }));
    EXPECT_EQ(order, "0abc");
}

TEST(task_threads, dispose_joins_a_worker_that_exit_let_go_and_drops_what_is_queued)
{
    clib::task_manager tasks;
    std::latch begun{1};
    std::latch may_end{1};
    bool ended = false;
    tasks.init(1, 2);
    tasks.add([&](clib::call*) { return begun.count_down(), may_end.wait(), ended = true; }, nullptr);
    const auto never_run = clib::call::create(nullptr, [](clib::call*) -> bool { std::abort(); });
    tasks.add(never_run);

    // The worker is now inside the first function. It is released after exit but before dispose,
    // which would otherwise wait forever for a blocked thread.
    begun.wait();
    tasks.exit();
    may_end.count_down();
    tasks.dispose();
    EXPECT_TRUE(ended);
    // The test holds the last reference, so the queued call was dropped without running its
    // aborting function.
    EXPECT_EQ(never_run->get_ref_count(), 1);
}

TEST(task_threads, simple_tasks_report_progress_failure_and_success)
{
    clib::taskmanager tasks;
    std::multiset<std::string> reports;
    const auto make = [&](const std::string& name, const clib::task::function& run)
    {
        const auto report = [&reports, name](const char* what)
        { return [&reports, text = name + what](clib::task*) { return reports.insert(text), true; }; };
        return clib::make_ref<clib::task>(nullptr, run, report(" done"), report(" failed"), report(" moved"));
    };

    std::latch may_end{1};
    // Blocks until the latch opens, so that the next task is still waiting when it is removed.
    const auto first = make("first", [&](clib::task* self) { return may_end.wait(), tasks.add_process(self), true; });
    const auto removed = make("removed", [](clib::task*) { return true; });
    tasks.add_task(first, false);
    tasks.add_task(removed, false);
    tasks.add_task(make("thrower", [](clib::task*) -> bool { throw std::runtime_error{"no"}; }), false);
    tasks.add_task(make("alone", [](clib::task*) { return false; }), true);
    EXPECT_EQ(tasks.get_task(first->get_id()), first);
    EXPECT_TRUE(tasks.remove_task(removed->get_id()));

    tasks.pause();
    EXPECT_FALSE(tasks.isrun());
    may_end.count_down();
    tasks.resume();
    ASSERT_TRUE(test::eventually([&] { return tasks.onupdate(0), reports.size() == 4; }));
    // A thrown exception and a false result both count as failure, and the removed task reports
    // nothing.
    EXPECT_EQ(reports, (std::multiset<std::string>{"first moved", "first done", "thrower failed", "alone failed"}));
    EXPECT_EQ(tasks.get_task(first->get_id()), nullptr);
}

} // namespace
