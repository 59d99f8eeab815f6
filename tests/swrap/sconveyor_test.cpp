/*
 * Times conveyor belts by the manager's clock: at speed 1000 an item travels one pixel per
 * millisecond, so its place follows from the time since it was added. `expect_pass` steps through
 * one pass and checks its frames against a formula for the model. The other checks stop the belt
 * or run it very fast, to look at layout, removal and the end of a pass.
 */
#include "sui/widget/smanager.h"
#include "support/formats/ui_library.h"
#include "support/ui_stage.h"
#include "support/wait.h"

namespace
{

using namespace test;

/// `belt` is 100 x 20 at the origin.
class sconveyor : public testing::Test, protected ui_stage
{
protected:
    sconveyor()
    {
        run(R"(belt = sconveyor.create_sconveyor() belt:set_width_height(100, 20) belt:show()
               belt:set_script_conveyed(spy("conveyed")))");
        // Passes are timed by this clock, so a test starts once it has left 0.
        EXPECT_TRUE(eventually(
            [&]
            {
                step();
                return sui::smanager::get_cur_time() != 0;
            }));
    }

    /// Checks every frame of one pass, which lasts for `length` of travel, against `expected(travelled)`.
    void expect_pass(int width, int length, const std::function<int(int)>& expected, bool at_1000 = true)
    {
        run(std::string{at_1000 ? "belt:set_speed(1000) " : ""} + "item = box(0, 0, " + std::to_string(width) +
            ", 10) belt:add(item, 9, 1)");
        EXPECT_EQ(ink_bounds(draw()), engine::rect{}) << "the first frame";
        const std::uint32_t start = sui::smanager::get_cur_time();
        for (;;)
        {
            step();
            const auto travelled = static_cast<int>(sui::smanager::get_cur_time() - start);
            if (travelled > length)
                break;
            // A failure here ends only this helper, and the calling test goes on.
            ASSERT_EQ(eval("item:get_screen_pos().x"), std::to_string(expected(travelled))) << travelled;
        }
        step();
        EXPECT_EQ(eval("take_notes(), item:get_parent()"), "conveyed,nil");
    }
};

TEST_F(sconveyor, rolls_through_or_swings_between_its_ends)
{
    // From x 100 to -40 the item travels 140.
    expect_pass(40, 140, [](int travelled) { return 100 - travelled; });
    expect_pass(40, 140, [](int travelled) { return 100 - travelled; });
    run("belt:set_convey_model(sbase.sui_convey_model_loop)");
    // The item leaves 60 of the belt spare, and there and back makes 120. The one of 170 is 70
    // wider than the belt, so it goes to -70 and back.
    expect_pass(40, 120, [](int travelled) { return travelled <= 60 ? 60 - travelled : travelled - 60; });
    expect_pass(170, 140, [](int travelled) { return travelled <= 70 ? -travelled : travelled - 140; });
}

TEST_F(sconveyor, takes_its_speed_and_model_from_its_element)
{
    const ui::element belt =
        ui::element{ui::kind::conveyor, "belt"}.size(100, 20).set(18, tagged::int32(1000)).set(19, tagged::int32(1));
    files.ship("ticker.sui", ui::library{.elements = {belt}}.bytes());
    run("belt:hide() belt = smanager.load_lib('ticker:belt') belt:show() belt:set_script_conveyed(spy('conveyed'))");
    expect_pass(
        40, 120, [](int travelled) { return travelled <= 60 ? 60 - travelled : travelled - 60; }, false);
}

TEST_F(sconveyor, lines_items_up_and_cuts_them_to_its_box)
{
    // The second item starts at 30 + 10 = 40, after its gap; the gap of 7 given for the first does
    // not shift it. Zero passes or nil add nothing.
    run(R"(belt:set_speed(0) belt:set_convey_model(sbase.sui_convey_model_loop)
           first, second, never = box(0, 0, 30, 10), box(0, 5, 90, 30), box(0, 0, 5, 5)
           belt:add(first, 7, -1) belt:add(never, 0, 0) belt:add(nil, 0, 1) belt:add(second, 10, 2))");
    step();
    EXPECT_TRUE(same_picture(draw(), picture{160, 120, black}.fill(0, 0, 30, 10, white).fill(40, 5, 60, 15, white)));
    EXPECT_EQ(eval("sbase.get_parent(first), belt:remove(never), belt:remove(nil), belt:remove(first), second:get_x()"),
              "nil,false,false,true,0");

    // `first` goes round without end, so no `conveyed` is noted when `second` leaves.
    run("belt:add(first, 0, -1) belt:set_speed(2^31)");
    EXPECT_TRUE(step_until("not second:get_parent()"));
    EXPECT_EQ(eval("take_notes(), first:get_x(), belt:remove(first)"), ",0,true");

    // The callback drops the last reference to the belt that is calling it, and the next step must
    // still work.
    run(R"(function drop() belt:hide() belt = nil collectgarbage() end
           belt:set_script_conveyed("drop") belt:add(first, 0, 1))");
    EXPECT_TRUE(step_until("not belt"));
    step();
}

} // namespace
