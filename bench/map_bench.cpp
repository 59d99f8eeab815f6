// Path finding against Boost.Graph and across grid sizes, and the textures that a moving view holds.
#include "smap/astar/astar.h"
#include "smap/map_manager.h"
#include "smap/view/smap_view.h"
#include "sui/texture/texture_counters.h"
#include "support/comparison.h"
#include "support/formats/map.h"
#include "support/ui_stage.h"

#include <boost/graph/astar_search.hpp>
#include <boost/graph/compressed_sparse_row_graph.hpp>

#include <random>
#include <thread>

namespace
{

using smap::grid_point;

constexpr int small_side = 256;
constexpr int room_side = 32;

/// Rooms with a door in each wall. A larger grid repeats the small one.
smap::barrier_grid walled_grid(int side)
{
    smap::barrier_grid grid{side, side, {}};
    const auto is_wall = [](int along, int across)
    {
        // Walls are one cell thick and lie where a coordinate is a multiple of 32. The middle of a
        // door is 2 to 27 cells into the room, and the cells beside it are open too, so a door
        // never touches a crossing wall. For the wall x = 64 between y = 32 and 63, the sum is 1 *
        // 7 + 2 * 13 = 33, which gives door 9 and opens y = 40 to 42.
        const int door = 2 + (along / room_side * 7 + across / room_side * 13) % 26;
        return across % room_side == 0 && std::abs(along % room_side - door) > 1;
    };
    for (int cell = 0; cell < side * side; ++cell)
    {
        // Row by row, with coordinates wrapped at 256. The second call of is_wall swaps them,
        // which adds the vertical walls to the horizontal ones.
        const int x = cell % side % small_side;
        const int y = cell / side % small_side;
        grid.cells.push_back(is_wall(x, y) || is_wall(y, x));
    }
    return grid;
}

std::vector<std::pair<grid_point, grid_point>> queries()
{
    // The fixed seed gives both searches the same 64 queries in every run.
    std::mt19937 random{1}; // NOLINT(cert-msc51-cpp)
    // Setting the lowest bit makes the coordinate odd, and walls lie only on even ones, so no
    // query starts or ends in a wall. The highest value is 255, still inside the grid.
    const auto in_a_room = [&] { return static_cast<int>(random() % small_side) | 1; };
    std::vector<std::pair<grid_point, grid_point>> all(64);
    for (auto& [from, to] : all)
    {
        from = {in_a_room(), in_a_room()};
        to = {in_a_room(), in_a_room()};
    }
    return all;
}

void own_paths(benchmark::State& state)
{
    // Made once, outside the timing, and used again for all queries.
    astar::astar_find finder{walled_grid(small_side)};
    const auto asked = queries();
    for ([[maybe_unused]] auto iteration : state)
    {
        for (const auto& [from, to] : asked)
        {
            if (!finder.find(from, to))
                state.SkipWithError("no path");
        }
    }
}
BENCHMARK(own_paths)->Unit(benchmark::kMicrosecond);

// The property that the Boost graph stores with an edge, used as its weight.
struct step
{
    int cost;
};

using graph = boost::compressed_sparse_row_graph<boost::directedS, boost::no_property, step>;

// Turns the model's own neighbours and costs into edges, so both searches work on the same
// problem. Cells are visited in ascending order because edges_are_sorted requires edges grouped by
// their source, and costs must stay in step with edges.
graph graph_of(const astar::map_model& model)
{
    std::vector<std::pair<int, int>> edges;
    std::vector<step> costs;
    for (int cell = 0; cell < small_side * small_side; ++cell)
    {
        model.get_arounds({cell % small_side, cell / small_side},
                          [&](grid_point next, int cost)
                          {
                              edges.emplace_back(cell, model.index_of(next));
                              costs.push_back({cost});
                          });
    }
    return {boost::edges_are_sorted, edges.begin(), edges.end(), costs.begin(), std::size_t{small_side} * small_side};
}

// Ends a Boost search by throwing itself once the goal is examined, which happens when the vertex
// is taken from the queue and not when it is first discovered.
struct stop_at : boost::default_astar_visitor
{
    void examine_vertex(std::size_t vertex, const graph&) const
    {
        if (vertex == goal)
            throw *this; // the library's way to end a search
    }

    std::size_t goal;
};

/// With the graph and the maps made beforehand, and without smoothing.
void boost_paths(benchmark::State& state)
{
    const astar::map_model model{walled_grid(small_side)};
    const graph grid = graph_of(model);
    const auto asked = queries();
    // These four arrays can be shared by the queries because astar_search initialises them for
    // every vertex at the start of a call. That work, over 65,536 vertices, is part of what is
    // timed.
    std::vector<std::size_t> previous(num_vertices(grid));
    std::vector<int> distances(previous.size());
    std::vector<int> ranks(previous.size());
    std::vector<boost::default_color_type> colours(previous.size());

    for ([[maybe_unused]] auto iteration : state)
    {
        for (const auto& query : asked)
        {
            const auto estimate = [&](std::size_t vertex)
            {
                const auto cell = static_cast<int>(vertex);
                // Vertices are cell indices, row by row: 300 stands for the cell (44, 1). The
                // estimate is the one that map_model supplies.
                return astar::map_model::get_score_addon({cell % small_side, cell / small_side}, query.second);
            };
            try
            {
                boost::astar_search(grid, model.index_of(query.first), estimate,
                                    boost::visitor(stop_at{{}, static_cast<std::size_t>(model.index_of(query.second))})
                                        .weight_map(get(&step::cost, grid))
                                        .predecessor_map(previous.data())
                                        .distance_map(distances.data())
                                        .rank_map(ranks.data())
                                        .color_map(colours.data()));
                // Reached only if the search returns normally, that is, if it ran out of vertices
                // before it examined the goal.
                state.SkipWithError("no path");
            }
            catch (const stop_at&)
            {
            }
        }
    }
}
BENCHMARK(boost_paths)->Unit(benchmark::kMicrosecond);

/// Through a door into the next room.
void short_path(benchmark::State& state)
{
    // The wall x = 64 lies between the two points and its door spans y = 40 to 42, so the path has
    // to leave y = 48 to get through. Larger grids repeat the small one, so these rooms look the
    // same at both sizes.
    astar::astar_find finder{walled_grid(static_cast<int>(state.range(0)))};
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(finder.find({60, 48}, {68, 48}));
}
BENCHMARK(short_path)->Arg(small_side)->Arg(2048)->Unit(benchmark::kMicrosecond);

/// Once across 64 x 64 cells. The live textures are those shown and those that wait in the release queue.
void cross_large_map(benchmark::State& state)
{
    constexpr int side = 8192;
    constexpr int pixels_a_frame = 8;
    static auto& stage = *new test::ui_stage{480, 320}; // its end would stop the decoder for later repetitions
    test::map_file map{.width = side, .height = side, .cell_size = 128};
    // 8,192 / 128 gives 64 cells each way, so 4,096 images with the same contents.
    map.floor.images.assign(static_cast<std::size_t>(map.cells_across()) * map.cells_down(),
                            test::png(test::quadrants(map.cell_size, map.cell_size)));
    stage.files.ship("large.map", map.bytes());
    smap::map_view_manager& views = smap::map_manager::get_instance().get_view_manager();
    views.create_map();
    views.change_map("large.map", {}, true);

    std::int64_t most_shown = 0;
    std::int64_t most_live = 0;
    for ([[maybe_unused]] auto iteration : state)
    {
        // Moves along the diagonal and stops before the 480 pixels of the view would pass the
        // right edge: 7,712 / 8 makes 964 frames.
        for (int corner = 0; corner < side - 480; corner += pixels_a_frame)
        {
            views.set_view_point(static_cast<float>(corner), static_cast<float>(corner));
            stage.step();
            std::this_thread::sleep_for(std::chrono::milliseconds{2}); // the decoder keeps up, as in a game
            // Sampled after every frame, since the peaks matter here and not the final counts.
            most_shown = std::max(most_shown, sui::g_map_tex_count);
            most_live = std::max(most_live, sui::g_sui_tex_count);
        }
    }
    state.counters["cells"] = static_cast<double>(map.floor.images.size());
    state.counters["most_shown"] = static_cast<double>(most_shown);
    state.counters["most_live"] = static_cast<double>(most_live);
    views.destroy_map();
}
// One crossing is enough for the peaks. The wall-clock time includes the sleeps, nearly two
// seconds for 964 frames, so it says little about speed.
BENCHMARK(cross_large_map)->Iterations(1)->Unit(benchmark::kMillisecond);

// The aim is at most half of Boost's time.
const bench::comparison against_boost{"paths on 256 x 256 cells, against Boost.Graph", "own_paths", "boost_paths", 0.5};
// The large grid has 64 times the cells, so the limit of 2 fails any search whose cost follows the
// size of the map.
const bench::comparison against_size{"a short path, 2,048 cells wide against 256", "short_path/2048", "short_path/256",
                                     2};

} // namespace
