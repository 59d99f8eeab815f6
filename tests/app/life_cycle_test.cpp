/*
 * Sends a running game the events of its platform, such as background, lost context, keys and
 * touches, and checks which script functions are called in return. The `record` helper collects
 * the calls, so the tests compare counts and arguments.
 */
#include "support/game.h"

#include <gmock/gmock.h>

namespace
{

TEST(life_cycle_threads, each_stop_or_lost_context_resumes_the_game_once)
{
    // The restarts add up over the rows, so comparing with the row's index demands exactly one for
    // each, also when a context is lost in the background or an event comes twice. "never" takes
    // the other callbacks and must stay uncalled.
    test::game{}.play(R"(
        local restarts, unused = record("on_restart"), record("never")
        sapp.set_app_script_function("never", "never")
        sapp.set_app_script_function_ex("on_restart", nil, "never")

        for count, events in ipairs({
            {"background", "wait 3", "foreground"},
            {"lose-context"},
            {"background", "lose-context", "foreground"},
            {"background", "foreground", "lose-context"},
            {"background", "background", "foreground", "foreground"},
        }) do
            send(unpack(events))
            wait_frames(3)
            expect_equal(#restarts, count, table.concat(events, ", "))
        end
        expect_equal(unused, {})
        screenshot("the new context draws")
    )");
}

TEST(life_cycle, no_frame_runs_in_the_background_and_its_time_is_no_frames)
{
    test::game game;
    // The count grows by two across the whole pause, however long the wait, and the last frame is
    // given 0 where an ordinary one got more than 0.
    game.play(R"(
        sapp.set_fps(20)
        local frames = record("on_frame")
        gscript.add_script(gscript.FUNCTION_UPDATE, "on_frame")
        wait_frames(3)
        expect(frames[2][1] > 0)

        local before = #frames
        send("background", "wait 10", "foreground")
        wait_frames(1)
        expect_equal(#frames, before + 2)
        expect_equal(frames[#frames][1], 0)
    )");
}

TEST(life_cycle, input_that_nothing_listens_to_is_dropped)
{
    test::game game;
    // Finger 5 moves and lifts without ever having gone down. The empty log shows that none of
    // these events raised an error.
    game.play(R"(
        send("text 你好", "backspace", "enter", "keyboard show 100", "keyboard hide", "touch move 5 1 1", "touch up 5 1 1")
    )");
    EXPECT_EQ(game.log(), "");
}

TEST(life_cycle, the_back_key_calls_a_plain_global)
{
    test::game game;
    // Errors are allowed because the last key press fails on purpose. The first press comes before
    // the callback is set and the menu key is not the back key, so two calls without arguments
    // remain.
    game.allow_script_errors().play(R"(
        local presses = record("on_back")
        send("key back")
        sapp.set_app_script_function_ex(nil, "on_back", nil)
        send("key back", "key menu", "key back")
        expect_equal(presses, {{}, {}})

        keys = {back = on_back}
        sapp.set_app_script_function_ex(nil, "keys.back", nil)
        send("key back")
        expect_equal(#presses, 2)
    )");
    // The name is looked up whole as a global and not followed into the table `keys`.
    EXPECT_THAT(game.log(), testing::HasSubstr("[dat]func keys.back, err 2"));
}

} // namespace
