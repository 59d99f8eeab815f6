/*
 * Checks which cards a flop shows, how high it scales them and which lies on top, for several
 * modes and under drags and removals. A card's blue is its number times 30, so one pixel tells the
 * card. `load` replaces the flop and its cards, and has to come before any look at them.
 */
#include "support/formats/ui_library.h"
#include "support/ui_stage.h"

namespace
{

using namespace test;

class sflop : public testing::Test, protected ui_stage
{
protected:
    /// `flop` gets seven `cards`, 20 x 20 and of rising blue, that overlap by half.
    void load(std::uint8_t mode, bool fixed = false)
    {
        const std::string name = "flop" + std::to_string(mode);
        const ui::element flop = ui::element{ui::kind::flop, "flop"}
                                     .size(160, 40)
                                     .touchable()
                                     .set(24, tagged::uint8(mode))
                                     .set(25, tagged::uint8(fixed));
        files.ship(name + ".sui", ui::library{.elements = {flop}}.bytes());
        // The old flop is hidden first, or it would still be drawn along with the new one.
        run("if flop then flop:hide() end flop = smanager.load_lib('" + name + R"(:flop')
            flop:set_interval_x(-10) flop:set_interval_scale(0, 0.25) flop:show()
            cards = {}
            for number = 1, 7 do
                cards[number] = box(0, 0, 20, 20, 0xff000000 + number * 30)
                flop:insert(cards[number])
            end)");
        step();
    }

    // Black gives 0, which is no card; a blue of 60 gives card 2.
    int card_at(int x, int y) { return static_cast<int>(draw().at(x, y) & 0xff) / 30; }
};

TEST_F(sflop, scales_and_stacks_its_window_by_mode)
{
    for (const auto& [mode, scales, on_top] : {std::tuple{1, "0,0.25,0.5,0.75,1", 2},
                                               {2, "2,1.75,1.5,1.25,1", 1},
                                               {3, "0.75,1,0.75,0.5,0.25", 2},
                                               {4, "0.5,0.25,0.5,0.75,1", 1},
                                               {9, "1,1,1,1,1", 2}})
    {
        load(static_cast<std::uint8_t>(mode));
        run("scales = {} for number = 1, 5 do scales[number] = cards[number]:get_scale_y() end");
        EXPECT_EQ(eval("unpack(scales)"), scales) << mode;
        // Card 1 spans x 0 to 20 and card 2 x 10 to 30, so x 15 belongs to both.
        EXPECT_EQ(card_at(15, 8), on_top) << mode;
        // Five cards reach to 20 + 4 x 10 = 60, so x 65 is empty although there are seven.
        EXPECT_EQ(card_at(65, 12), 0) << mode;
    }
}

TEST_F(sflop, a_drag_steps_the_window_within_the_items)
{
    load(0);
    press(10, 10);
    move(41, 10);
    EXPECT_EQ(card_at(5, 5), 3);
    move(24, 10);
    EXPECT_EQ(card_at(5, 5), 2);
    // A drag far past the end stops at the last card.
    move(159, 10);
    lift(159, 10);
    EXPECT_EQ(card_at(5, 5), 7);

    // The 5 is a place and not a card's number, as card 5 remains and comes to the left edge.
    EXPECT_EQ(eval("flop:remove(cards[7]), flop:remove(cards[7]), flop:remove(5), flop:remove(nil), flop:remove(99)"),
              "true,false,true,true,true");
    EXPECT_EQ(card_at(5, 5), 5);
    EXPECT_EQ(eval("cards[7]:get_parent(), flop:remove_all(), cards[5]:get_parent()"), "nil,true,nil");
    EXPECT_EQ(card_at(5, 5), 0);

    // When fixed, the flop stays on card 1 through a drag of 90.
    load(5, true);
    press(10, 10);
    move(100, 10);
    EXPECT_EQ(card_at(5, 5), 1);
}

} // namespace
