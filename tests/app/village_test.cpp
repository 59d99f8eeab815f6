/*
 * Plays the sample village through taps and typed text, and reads its answers by wrapping
 * `panel.say`, which still passes each text on.
 */
#include "support/game.h"
#include "support/village.h"

#include <gtest/gtest.h>

namespace
{

TEST(village, the_hero_walks_where_one_taps_and_the_panel_answers)
{
    test::game game{960, 640};
    // The test is appended to the village's own start script, so it runs with `panel` and `world`
    // already defined.
    for (const auto& [name, content] : test::village_files())
        game.write(name, name == "logic/e.sd" ? content + test::game::run_the_test : content);

    game.play(R"(
        local said, say = {}, panel.say
        function panel.say(text, ...)
            said[#said + 1] = text
            say(text, ...)
        end
        wait_frames(2)

        tap(600, 310)
        wait_until(function() return said[1] end)
        expect_equal({said[1], world.explored()}, {"You found the old well 古井.", 20})

        tap(300, 594)
        expect(said[2]:find("The bell rings"))
        tap(100, 594)
        send("text Hello 你好", "enter")
        expect_equal(said[3], "Lin: Hello 你好")
    )");
}

} // namespace
