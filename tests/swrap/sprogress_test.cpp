/*
 * Checks how a bar maps its value to a picture, and how a slider maps a finger's travel back to a
 * value. The range test makes its bar in Lua; the others call `load`, which ships a library with a
 * bar and a screen holding it, and compare the stage with `showing`. Values carry over from one
 * step of a test to the next.
 */
#include "support/formats/ui_library.h"
#include "support/ui_stage.h"

namespace
{

using namespace test;
using ui::kind;

class sprogress : public testing::Test, protected ui_stage
{
protected:
    /// `bar` is 110 x 10 at (10, 10) and runs from 50 to 100. Its track is 10 wide, with the offset (4, 12).
    void load(kind type)
    {
        const ui::element bar = ui::element{type, "bar"}
                                    .size(110, 30)
                                    .frame({ui::rectangle(110, 10, green)})
                                    .set(25, tagged::int32(4))
                                    .set(26, tagged::int32(12))
                                    .set(28, ui::rectangle(10, 10, red).touchable().as_field());
        // The range belongs to the bar's placement on the screen, not to the bar element, so the
        // bar has to be loaded through this screen to run from 50 to 100.
        const ui::element screen =
            ui::element{kind::component, "screen"}.size(160, 120).touchable().frame({ui::painter{type, 0}
                                                                                         .named("bar")
                                                                                         .at(10, 10)
                                                                                         .touchable()
                                                                                         .set(30, tagged::int32(50))
                                                                                         .set(31, tagged::int32(100))});
        files.ship("bars.sui", ui::library{.elements = {bar, screen}}.bytes());
        run("screen = smanager.load_lib('bars:screen') screen:show() bar = sbase.find(screen, 'bar')");
        step();
    }

    // `fill` is a width but `track_x` is a position on the stage. The track's top is the bar's 10
    // plus its offset of 12.
    static picture showing(int fill, int track_x)
    {
        return picture{160, 120, black}.fill(10, 10, fill, 10, green).fill(track_x, 22, 10, 10, red);
    }
};

TEST_F(sprogress, holds_its_value_to_its_range)
{
    run("bar = sprogress.create_sprogress()");
    // Each change starts from the state the last one left. Sums too large for an int stop at the
    // limit instead of wrapping. Reversed limits are swapped, and the value, 100 until then,
    // becomes the new minimum. Fractions are cut off: -10 + 12.9 gives 2.
    for (const auto& [change, state] : {std::pair{"change_value(150)", "0,100,100"},
                                        {"add_value(2^31)", "0,100,100"},
                                        {"set_min_max(10, -10)", "-10,10,-10"},
                                        {"add_value(-2^31)", "-10,10,-10"},
                                        {"add_value(12.9)", "-10,10,2"}})
    {
        run(std::string{"bar:"} + change);
        EXPECT_EQ(eval("bar:get_min(), bar:get_max(), bar:get_cur_value()"), state) << change;
    }
}

TEST_F(sprogress, fills_from_its_minimum_and_carries_its_track)
{
    load(kind::progress);
    EXPECT_TRUE(same_picture(draw(), showing(0, 14)));
    // 75 is halfway from 50 to 100, so the fill is 110 / 2 = 55 wide, and the track moves by the
    // same 55 from 14 to 69.
    run("bar:change_value(75)");
    EXPECT_TRUE(same_picture(draw(), showing(55, 69)));
    // With the track gone only the fill leaves ink: 55 wide, doubled by the scale to 110.
    run("bar:set_track(nil) bar:set_scale(2, 1)");
    EXPECT_EQ(ink_bounds(draw()), (engine::rect{10, 10, 110, 10}));
    // An empty range has no proportion to draw, so neither the fill nor the new track shows.
    run("bar:set_track(box(0, 0, 5, 5)) bar:set_min_max(5, 5)");
    EXPECT_EQ(ink_bounds(draw()), engine::rect{});
}

TEST_F(sprogress, a_slider_follows_a_finger_and_a_cancel_puts_it_back)
{
    load(kind::trackbar);
    run("bar:set_script_end(spy('bar')) bar:set_script_canel(spy('bar')) bar:change_value(60)");
    // A slider is filled completely, and its track travels the bar's width less its own, 110 - 10
    // = 100. The value 60 is a fifth of the range, so the track stands at 14 + 20 = 34.
    EXPECT_TRUE(same_picture(draw(), showing(110, 34)));

    // A drag of 40 is 40 / 100 of the range of 50, which adds 20 to the 60.
    press(36, 25);
    move(76, 25);
    lift(76, 25);
    EXPECT_EQ(eval("bar:get_cur_value(), take_notes()"), "80,bar:end");
    EXPECT_TRUE(same_picture(draw(), showing(110, 74)));

    // From 80, 20 to the left takes off 10. The move to 119 is 44 right of the press and would
    // give 102; it is ignored rather than held to 100, so 70 stays. The cancel then restores the
    // 80 from before the press and reports `canel` before `end`.
    press(75, 25, 1);
    move(55, 25, 1);
    EXPECT_EQ(eval("bar:get_cur_value()"), "70");
    move(119, 25, 1);
    EXPECT_EQ(eval("bar:get_cur_value()"), "70") << "beyond the maximum";
    cancel(119, 25, 1);
    EXPECT_EQ(eval("bar:get_cur_value(), take_notes()"), "80,bar:canel bar:end");
    EXPECT_TRUE(same_picture(draw(), showing(110, 74)));

    // Without a track, or with one as wide as the bar, there is no travel to divide by, and a drag
    // must leave the value alone.
    for (const std::string track : {"nil", "box(0, 0, 110, 10)"})
    {
        run("bar:set_script_begin(spy('bar', true)) bar:set_track(" + track + ")");
        step();
        press(20, 15);
        move(40, 15);
        lift(40, 15);
        EXPECT_EQ(eval("bar:get_cur_value()"), "80") << track;
    }
}

} // namespace
