/*
 * Runs widget effects from script and checks, frame by frame, what they change and when their
 * callbacks fire. A test queues effects on the fixture's widget w, moves on with step, then reads
 * back values or the notes left by spies. An effect's first argument is the id of the parent it
 * waits for, 0 for none, and the id it returns can be the parent of others.
 */
#include "support/ui_stage.h"

namespace
{

struct effect : testing::Test, test::ui_stage
{
    effect() { run("w = box(10, 20, 5, 5) now = smanager.smanager_get_cur_time"); }

    std::string notes_of_next_frame()
    {
        step();
        return take_notes();
    }
};

TEST_F(effect, values_follow_the_time_since_the_first_step)
{
    run("w:alpha(0, 0, 400, 256) w:move_to(0, -246, 532, 256) w:scale(0, 1, 4, 3, 0, 256)");
    step();
    // The clock starts at the first step, so start is read right after it. Dividing by 256, a
    // power of two, keeps t exact enough to compare with ==. Alpha heads for 400 but stops at 255:
    // at 192 ms t is 0.75, and 300 is cut to 255.
    run(R"(start = now()
           function on_course()
               local t = math.min(now() - start, 256) / 256
               assert(w:get_alpha() == math.min(math.floor(400 * t), 255))
               assert(w:get_x() == 10 - 256 * t and w:get_y() == 20 + 512 * t)
               assert(w:get_scale_x() == 1 + 2 * t and w:get_scale_y() == 4 - 4 * t)
           end
           on_course())");
    // Unfinished effects hold references to the widget, so a count of 1 means they have ended.
    while (eval("w:get_ref_count() > 1") == "true" && !HasFailure())
    {
        step();
        run("on_course()");
    }
    EXPECT_EQ(eval("w:get_alpha(), w:get_x(), w:get_y()"), "255,-246,532");
}

TEST_F(effect, children_start_a_frame_after_their_parent_completes)
{
    // The delay of -5 acts like 0, the unknown parent 123456 like no parent, and the nil callback
    // leaves no note.
    run(R"(local first = w:execute(0, spy("first"), 0)
           local second = w:execute(first, spy("second"), -5)
           w:execute(second, spy("last"), 0)
           w:execute(first, spy("sibling"), 0)
           w:execute(123456, spy("unchained"), 0)
           w:execute(0, nil, 0)
           done = first)");
    EXPECT_EQ(notes_of_next_frame(), "first unchained");
    run("w:execute(done, spy('late'), 0)");
    EXPECT_EQ(notes_of_next_frame(), "late second sibling");
    EXPECT_EQ(notes_of_next_frame(), "last");
}

TEST_F(effect, one_added_while_effects_step_takes_its_first_step_in_the_next_frame)
{
    run(R"(function add_more()
               note("adding")
               w:execute(0, spy("same widget"), 0)
               late = box(0, 0, 1, 1)
               late:execute(0, spy("new widget"), 0)
               ui:execute(0, spy("manager"), 0)
           end
           w:execute(0, "add_more", 0))");
    EXPECT_EQ(notes_of_next_frame(), "adding");
    EXPECT_EQ(notes_of_next_frame(), "same widget new widget manager");
}

TEST_F(effect, delays_show_and_hide_a_widget_that_nothing_else_holds)
{
    // The pause of 10 and the delay of 20 make up the 30 ms that mark checks. After __gc drops the
    // script's hold, the effects keep the widget alive.
    run(R"(local pid = w:get_pid()
           function mark(id) marked = true note(id == pid and now() - start >= 30) end
           start = now()
           local shown = w:show(w:pause(0, 10), 40, 50, 20)
           w:execute(shown, "mark", 0)
           w:execute(w:hide(shown, 0), spy("hidden"), 0)
           w:__gc())");
    ASSERT_TRUE(step_until("marked"));
    EXPECT_EQ(notes_of_next_frame(), "true hidden");

    run("w = box(0, 0, 5, 5) w:hide(w:show(0, 40, 50, 0), 0)");
    EXPECT_EQ(test::ink_bounds(draw()), (engine::rect{40, 50, 5, 5}));
    EXPECT_EQ(test::ink_bounds(draw()), engine::rect{});
}

TEST_F(effect, stopping_holds_the_steps_but_not_the_time)
{
    run("w:move_to(0, 1000, 20, 30)");
    step();
    run("start = now() w:stop_effect() w:execute(0, spy('added'), 0)");
    // Time passes the whole 30 ms of the move while stopped, so a single step after the restart
    // lands on 1000.
    ASSERT_TRUE(step_until("now() >= start + 30"));
    EXPECT_EQ(eval("w:get_x(), take_notes()"), "10,");
    run("w:start_effect()");
    step();
    EXPECT_EQ(eval("w:get_x(), take_notes()"), "1000,added");
}

TEST_F(effect, clearing_is_safe_from_inside_an_effect)
{
    // wipe clears the list it is being run from: its child and sibling go, while the effect added
    // after the clearing stays.
    run(R"(function wipe() w:clear_effect() w:execute(0, spy("after"), 0) w:__gc() end
           w:execute(w:execute(0, "wipe", 0), spy("child"), 0)
           w:execute(0, spy("sibling"), 0)
           other = box(0, 0, 1, 1) other:pause(other:pause(0, 100000), 1) other:clear_effect())");
    EXPECT_EQ(notes_of_next_frame(), "");
    EXPECT_EQ(notes_of_next_frame(), "after");
    EXPECT_EQ(eval("other:get_ref_count()"), "1");
}

TEST_F(effect, extreme_values_end_where_they_should)
{
    run("w:set_position(-2^31, 2^31) w:move_to(0, 2^31, -2^31, 3) w:alpha(0, 2^31, -2^31, 3) ui:move_to(0, 7, 0, 0) "
        "w:show()");
    // The shown widget has one more holder, so the count settles at 2 here. The target 2^31 does
    // not fit in 32 bits and ends at 2147483647.
    ASSERT_TRUE(step_until("w:get_ref_count() == 2"));
    EXPECT_EQ(eval("w:get_x(), w:get_y(), w:get_alpha()"), "2147483647,-2147483648,-2147483648");
    run("w:set_alpha(255) w:set_position(0, 0)");
    EXPECT_EQ(test::ink_bounds(draw()).x, 7) << "the manager has effects too";
}

} // namespace
