#include "smap/view/map_items.h"
#include "smap/view/map_sbase_array.h"
#include "support/ui_stage.h"

#include <gtest/gtest.h>

namespace
{

using namespace smap;

class map_depth : public testing::Test
{
protected:
    clib::ref<smap_sprite> add(const char* name, int x, int y, std::vector<grid_point> base = {{0, 0}})
    {
        auto item = clib::make_ref<smap_sprite>();
        item->set_name(name);
        item->set_gravity(base);
        item->set_position(x, y);
        layer.push_back(*item);
        return item;
    }

    std::string sorted()
    {
        const sui::srect everything{0, 0, 65536, 65536};
        layer.sort_by_depth();
        layer.apply_base_lines(everything);
        std::string names;
        for (const auto& item : layer.get_visible(everything))
            names += item->get_name();
        return names;
    }

    test::ui_stage stage;
    clib::ref<sui::sbase> view = clib::make_ref<sui::sbase>(sui::sui_type_custom);
    map_sbase_array layer{*view};
};

TEST_F(map_depth, what_stands_behind_a_base_line_is_drawn_first_whatever_its_depth)
{
    const auto wall = add("W", 100, 200, {{10, 40}, {50, 20}, {90, 40}});
    EXPECT_EQ(wall->get_zorder_in_map(), 150 + 220 * 65536);
    EXPECT_EQ(wall->get_max_gravity_zorder(), 110 + 240 * 65536);
    EXPECT_EQ(wall->get_win_position(), (engine::point{150, 220}));

    add("z", 0, 40000);
    add("f", 150, 230); // in front of the line
    add("b", 115, 231); // behind its left arm
    add("o", 30, 225);  // beside it
    add("a", 150, 210);
    EXPECT_EQ(sorted(), "abWofz");
    EXPECT_EQ(sorted(), "abWofz");
}

TEST_F(map_depth, ties_are_broken_the_same_way_every_frame)
{
    const std::array items{add("a", 5, 5), add("b", 5, 5), add("c", 5, 5)};
    EXPECT_EQ(sorted(), "cba");
    EXPECT_EQ(items[1]->get_zorder_in_map(), items[0]->get_zorder_in_map() - 1);
    for (int step = 6; step < 9; ++step)
    {
        for (const auto& item : items)
            item->set_position(step, step);
        EXPECT_EQ(sorted(), "cba");
    }
}

} // namespace
