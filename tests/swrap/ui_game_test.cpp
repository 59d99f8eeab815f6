// The UI as a game uses it: through the launcher, the shell's start-up and frame, and real touches.
#include "support/formats/ui_library.h"
#include "support/game.h"

namespace
{

using namespace test;
using ui::kind;

TEST(ui_game, a_screen_from_a_library_shows_and_takes_touches_and_drags_at_another_design_size)
{
    // The frames tell the button's states apart in the screenshots: red is released, green is
    // pressed.
    const ui::element button = ui::element{kind::button, "button"}
                                   .size(40, 20)
                                   .frame({ui::rectangle(40, 20, red)})
                                   .frame({ui::rectangle(40, 20, green)});
    const ui::element screen = ui::element{kind::component, "screen"}.size(160, 120).touchable().droppable().frame({
        ui::painter{kind::button, "common:button"}.still().at(10, 10).on_end("on_tap"),
        ui::rectangle(10, 10, white).named("coin").at(10, 80).on_move("on_pull"),
        ui::rectangle(30, 30, blue).named("purse").at(100, 70).touchable(),
    });

    game game;
    game.write("ui/common.sui", ui::library{.elements = {button}}.bytes());
    // The screen draws common:button, so its library has to list common as a dependency. That
    // library lies in a loose file, this one in a package.
    game.pack({{"ui/main.sui", ui::library{.dependencies = {"common"}, .elements = {screen}}.bytes()}});
    // Touches are in window pixels while scripts see design units of two pixels, so a touch at 30
    // arrives as 15. The drag runs from design point (15, 85) on the coin to (115, 85). That is
    // inside the purse, which spans x 100 to 130 and y 70 to 100, hence one entry and one drop.
    game.play(R"(
        sapp.set_design_resolution_size(160, 120, sapp.resolution_show_all)
        sapp.set_scene_size(160, 120)
        sapp.set_base_config{sui_default_ui_path = "ui/", sui_filter_by_scene = false, sui_filter_by_screen = 1}
        local screen = smanager.load_lib("main:screen")
        expect_equal({screen:get_filter_by_scene(), screen:get_filter_by_screen()}, {false, false})
        screen:show()
        wait_frames(1)

        local taps = record("on_tap")
        touch("down", 30, 30)
        screenshot("pressed")
        touch("up", 30, 30)
        expect_equal(taps[1][1][1], {cur_x = 15, cur_y = 15, pre_x = 15, pre_y = 15, vid = 0})

        local coin, purse = sbase.find(screen, "coin"), sbase.find(screen, "purse")
        local entries, drops = record("on_enter", true), record("on_drop")
        function on_pull() smanager.smanager_get_instance():drag_start(coin, screen) end
        purse:set_script_drag_enter("on_enter")
        purse:set_script_drag_end("on_drop")
        drag(30, 170, 230, 170, 5)
        expect_equal(#entries, 1)
        expect_equal(drops, {{{type = "drag_end", id = purse:get_pid(), did = coin:get_pid()}}})
        expect_equal(coin:get_x(), 70)

        local done = record("on_done")
        coin:execute(coin:move_to(0, 0, 0, 20), "on_done", 0)
        wait_until(function() return done[1] end)
        screenshot("moved")
        purse:pause(0, 1000000) -- the teardown must free a widget that its own effect holds
    )");

    // Expected pixels are the design values doubled: the purse at (100, 70), 30 wide and high,
    // fills 200, 140, 60, 60.
    const picture background = picture{320, 240, black}.fill(200, 140, 60, 60, blue);
    EXPECT_TRUE(same_picture(game.screenshot("pressed"),
                             picture{background}.fill(20, 20, 80, 40, green).fill(20, 160, 20, 20, white)));
    // By now the coin's move has ended at (0, 0) and the released button is back on its red frame.
    EXPECT_TRUE(same_picture(game.screenshot("moved"),
                             picture{background}.fill(20, 20, 80, 40, red).fill(0, 0, 20, 20, white)));
}

} // namespace
