#include "smap/astar/astar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace
{

using astar::astar_find;
using smap::barrier_grid;
using smap::grid_point;
using smap::point_list;

barrier_grid drawn(std::initializer_list<std::string_view> rows)
{
    barrier_grid grid{static_cast<int>(rows.begin()->size()), static_cast<int>(rows.size()), {}};
    for (const std::string_view row : rows)
    {
        for (const char cell : row)
            grid.cells.push_back(cell == '#');
    }
    return grid;
}

std::string path_text(astar_find& finder, grid_point from, grid_point to)
{
    const point_list* path = finder.find(from, to);
    std::string text = path ? "" : "none";
    for (const auto [x, y] : path ? *path : point_list{})
        text += "(" + std::to_string(x) + "," + std::to_string(y) + ")";
    return text;
}

/// The cells that can be reached. A diagonal step needs both cells beside it, so straight steps reach them all.
std::vector<bool> flood(const astar::map_model& model, grid_point start)
{
    std::vector<bool> reached(static_cast<std::size_t>(model.get_width()) * model.get_height());
    for (std::vector<grid_point> open{start}; !open.empty();)
    {
        const auto [x, y] = open.back();
        open.pop_back();
        if (model.is_block({x, y}) || reached[model.index_of({x, y})])
            continue;
        reached[model.index_of({x, y})] = true;
        open.insert(open.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
    }
    return reached;
}

/// Samples the leg between each two places where it can meet a cell's edge.
bool crosses_wall(const astar::map_model& model, grid_point from, grid_point to)
{
    const int dx = to.x - from.x;
    const int dy = to.y - from.y;
    const int samples = 2 * std::max(1, std::abs(dx)) * std::max(1, std::abs(dy));
    for (int sample = 0; sample < samples; ++sample)
    {
        const double share = (sample + 0.5) / samples;
        if (model.is_block({static_cast<int>(std::lround(from.x + dx * share)),
                            static_cast<int>(std::lround(from.y + dy * share))}))
            return true;
    }
    return false;
}

TEST(path_finding, gives_the_turns_after_the_start)
{
    astar_find finder{drawn({
        "..........",
        "....#.....",
        "....#..###",
        "....#..#..",
        "....#..#..",
    })};
    const std::tuple<grid_point, grid_point, const char*> cases[] = {
        {{4, 2}, {4, 2}, "(4,2)"},           // standing still, even in a wall
        {{0, 1}, {2, 3}, "(2,3)"},           // in plain sight
        {{0, 3}, {4, 3}, "(3,3)"},           // the first free cell of the ring, its left side from below
        {{2, 3}, {-5, 3}, "(0,3)"},          // an end outside the grid
        {{3, 4}, {5, 4}, "(3,0)(5,0)(5,4)"}, // round the wall, without cutting its corners
        {{0, 0}, {9, 4}, "none"},
        {{-9, -9}, {1, 1}, "none"},
        {{INT32_MIN, INT32_MAX}, {INT32_MAX, INT32_MIN}, "none"},
    };
    for (const auto& [from, to, expected] : cases)
        EXPECT_EQ(path_text(finder, from, to), expected) << from.x << "," << from.y << " to " << to.x << "," << to.y;
    EXPECT_TRUE(path_text(finder, {4, 3}, {9, 0}).ends_with("(9,0)")) << "out of a wall";
}

TEST(path_finding, never_slips_between_corners_or_past_a_cell_that_the_line_crosses)
{
    astar_find diagonal{drawn({".#..", "#...", "....", "...."})};
    EXPECT_EQ(path_text(diagonal, {0, 0}, {1, 1}), "none");
    const astar::map_model shallow{drawn({".#...", ".....", "....."})};
    EXPECT_TRUE(shallow.has_barrier({0, 0}, {2, 1}));
    astar_find solid{drawn({"##", "##"})};
    EXPECT_EQ(path_text(solid, {0, 0}, {1, 1}), "none");
}

TEST(path_finding, agrees_with_a_flood_fill_on_random_grids)
{
    std::mt19937 random{9}; // NOLINT(cert-msc51-cpp)
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    for (int round = 0; round < 300; ++round)
    {
        barrier_grid grid{5 + below(30), 5 + below(30), {}};
        for (int cell = 0; cell < grid.width * grid.height; ++cell)
            grid.cells.push_back(below(100) < round % 45);
        astar_find finder{grid};
        const astar::map_model& model = finder.get_map_model();

        for (int query = 0; query < 30; ++query)
        {
            grid_point at{below(grid.width), below(grid.height)};
            const grid_point end{below(grid.width), below(grid.height)};
            if (model.is_block(at) || model.is_block(end))
                continue;
            const point_list* path = finder.find(at, end);
            ASSERT_EQ(path != nullptr, flood(model, at)[model.index_of(end)]) << "round " << round;
            for (const grid_point turn : path ? *path : point_list{})
                ASSERT_FALSE(crosses_wall(model, std::exchange(at, turn), turn)) << "round " << round;
            ASSERT_TRUE(!path || at == end);
        }
    }
}

TEST(path_finding, gives_up_at_the_limit_and_says_so)
{
    barrier_grid grid{400, 400, clib::byte_vector(std::size_t{400} * 400)};
    grid.cells[1] = grid.cells[400] = 1;
    astar_find finder{grid};
    testing::internal::CaptureStdout();
    EXPECT_EQ(path_text(finder, {200, 200}, {0, 0}), "none");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "cut_try > m_max_try\n");
    EXPECT_TRUE(path_text(finder, {0, 2}, {2, 0}).ends_with("(2,0)"));
}

} // namespace
