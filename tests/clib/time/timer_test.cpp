/*
 * Steps timers, processes and the application loop frame by frame and records what fires. The
 * fixture writes one letter for each firing and a dot for an end, so a string shows both count and
 * order. Its timers hang on a manager shared by the whole process, which is driven through
 * process_manager. Starting a timer is not enough: it must also be inserted in the manager to
 * fire.
 */
#include "clib/time/base_app.h"
#include "clib/time/time_ex.h"
#include "clib/time/timer.h"
#include "support/wait.h"

#include <gtest/gtest.h>

#include <set>

namespace
{

class timers : public testing::Test
{
protected:
    /// The manager outlives the fixture, so whatever a test leaves running is stopped before the functions that write
    /// into the fixture could fire again.
    void TearDown() override
    {
        // Walks a copy, because stopping a timer may release its last reference, and the
        // destructor then erases it from alive_.
        for (clib::timer* left : std::set{alive_})
            left->stop();
        // Lets the manager drop the stopped timers while the fixture that their destructors write
        // to still exists.
        step();
    }

    /// A started timer that notes `name` at each firing and "." at its end. Without an interval it fires every step.
    clib::ref<clib::timer> start(char name, int times, const std::function<void(clib::timer*)>& then = {},
                                 int interval = 0)
    {
        const auto on_run = [=, this](clib::timer* self)
        {
            events += name;
            if (then)
                then(self);
            return true;
        };
        const auto on_end = [this](clib::timer*) { return events += '.', true; };
        clib::ref<clib::timer> made = clib::make_ref<noted_timer>(alive_, interval, times, on_run, on_end);
        manager.insert(made.get());
        made->start();
        return made;
    }

    std::string step(int count = 1)
    {
        for (int done = 0; done < count; ++done)
            clib::process_manager::get_instance().update(0);
        // Hands over the record and empties it, so each check sees its own steps alone.
        return std::exchange(events, {});
    }

    clib::timer_manager_ex& manager = clib::timer_manager_ex::get_instance();
    std::string events;

private:
    /// A timer that the fixture knows of for as long as it lives.
    struct noted_timer : clib::timer
    {
        noted_timer(std::set<clib::timer*>& alive, std::uint32_t interval, int times, function on_run, function on_end)
            : timer(interval, times, nullptr, std::move(on_run), std::move(on_end)), alive_(alive)
        {
            alive_.insert(this);
        }
        ~noted_timer() override { alive_.erase(this); }

        std::set<clib::timer*>& alive_;
    };

    std::set<clib::timer*> alive_;
};

TEST_F(timers, fire_their_count_in_order_and_are_then_let_go)
{
    const auto twice = start('a', 2);
    start('n', 0);
    start('e', -1);
    // The two equal strings differ in meaning. In the first step the dot is the end of n, which
    // has no firings to make; in the second it is the end of a after its second firing.
    EXPECT_EQ(step(), "a.e");
    EXPECT_EQ(step(), "a.e");
    EXPECT_EQ(step(2), "ee");
    EXPECT_EQ(twice->get_state(), clib::timer::timer_state_::stopped);
    // The manager has dropped its reference, leaving the test's own.
    EXPECT_EQ(twice->get_ref_count(), 1);
}

TEST_F(timers, wait_for_their_interval)
{
    const std::uint64_t before = clib::time_ex::get_tick();
    start('a', 1, {}, 30);
    ASSERT_TRUE(test::eventually([&] { return step() == "a."; }));
    EXPECT_GE(clib::time_ex::get_tick() - before, 30u);
}

TEST_F(timers, may_stop_and_pause_themselves_and_each_other)
{
    clib::ref<clib::timer> victim;
    const auto pauser = start('p', -1, [](clib::timer* self) { self->pause(); });
    start('s', -1, [&](clib::timer* self) { self->stop(), victim->stop(); });
    victim = start('v', -1);
    // v is stopped by s before its turn in the same frame and never fires. No dot appears, since
    // stop does not run the end function.
    EXPECT_EQ(step(3), "ps");

    pauser->start();
    victim->start(); // no longer registered
    EXPECT_EQ(step(3), "p");
}

TEST_F(timers, run_on_when_stopped_and_registered_again_within_a_frame)
{
    const auto endless = start('e', -1);
    endless->stop();
    manager.insert(endless.get());
    endless->start();
    // One e a step: the stop does not cancel the new registration, and the timer is not registered
    // twice.
    EXPECT_EQ(step(2), "ee");
    EXPECT_EQ(endless->get_ref_count(), 3); // ours, the registration's and the queued restart's
}

TEST(process_manager, adds_once_and_removes_after_adding)
{
    struct counter : clib::process
    {
        void update(std::uint32_t elapsed) override { total += elapsed; }
        std::uint32_t total = 0;
    } kept, dropped;

    clib::process_manager processes;
    EXPECT_FALSE(processes.add(nullptr));
    processes.add(&kept);
    processes.add(&kept);
    processes.remove(&dropped);
    processes.add(&dropped);
    processes.update(5);
    // kept gets 5 and not 10 although it was added twice. dropped gets nothing although its
    // removal was requested before its addition.
    EXPECT_EQ(std::pair(kept.total, dropped.total), std::pair(5u, 0u));
}

TEST(base_app, steps_until_told_to_exit)
{
    struct three_steps : clib::base_app
    {
        void step(std::uint32_t) override
        {
            if (++steps == 3)
                exit();
        }
        int steps = 0;
    } app;

    EXPECT_TRUE(app.run());
    // A loop that has exited stays exited. Another step would raise the count to 4, past the one
    // value that calls exit.
    EXPECT_TRUE(app.run());
    EXPECT_EQ(app.steps, 3);
}

} // namespace
