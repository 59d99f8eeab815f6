#include "support/client.h"
#include "support/log_capture.h"

namespace
{

TEST(gtime, a_timer_fires_its_count_with_its_id_and_is_then_unknown)
{
    test::client{}.run(R"(
        local firings, none = record("on_timer"), record("never")
        game = {on_timer = on_timer}
        local empty = gtime.create("never", 0, 0)
        gtime.create("never", -1, 1) -- the longest interval there is
        local id = gtime.create("game.on_timer", 5, 3)
        wait_until(function() return #firings == 3 end)
        wait_frames(3)
        expect_equal({firings, none}, {{{id}, {id}, {id}}, {}})

        for _, unknown in ipairs({id, empty, 0, 1e300}) do
            expect_equal({gtime.start(unknown), gtime.pause(unknown), gtime.stop(unknown)}, {false, false, true}, unknown)
        end
        expect_equal({gtime.create("", 1, 1), gtime.create(nil, 1, 1)}, {0, 0})
        expect_error("Error in start (arg 1), expected 'long long' got 'nil'", gtime.start, nil)
    )");
}

TEST(gtime, a_paused_or_stopped_timer_can_be_started_again)
{
    test::client{}.run(R"(
        local count, action = 0
        function on_timer(id)
            count = count + 1
            if action then action(id) end
        end
        local function firings_in_three_frames()
            local before = count
            wait_frames(3)
            return count - before
        end

        local id = gtime.create("on_timer", 0, -1)
        for _, halt in ipairs({gtime.pause, gtime.stop}) do
            expect(halt(id))
            expect_equal(firings_in_three_frames(), 0)
            expect(gtime.start(id))
            expect_equal(firings_in_three_frames(), 3)
            expect(halt(id) and gtime.start(id))
            expect_equal(firings_in_three_frames(), 3)

            action = halt
            expect_equal(firings_in_three_frames(), 1)
            action = nil
            gtime.start(id)
        end
    )");
}

TEST(gtime, an_error_is_logged_and_the_timer_goes_on)
{
    test::client client;
    test::log_capture log;
    client.run(R"(
        local count = 0
        function on_timer()
            count = count + 1
            if count == 1 then error("broken", 0) end
        end
        gtime.create("on_timer", 0, 2)
        wait_until(function() return count == 2 end)
    )");
    EXPECT_EQ(log.take(), "[DAT ERROR]:CALL DAT M FUNCTION on_timer error \n[DAT ERROR]:broken\n");
}

} // namespace
