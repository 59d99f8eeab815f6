/*
 * Finds routes between maps over a directed graph with one vertex per map id. Loading rebuilds the
 * conveyer list, the id-to-vertex table and the graph together; a query turns ids into vertices,
 * searches, and turns the edges back into conveyers through the list. An id in the table thus
 * implies a graph, and an edge implies a listed conveyer.
 */
#include "smap/world_map.h"

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/dijkstra_shortest_paths_no_color_map.hpp>
#include <boost/property_map/property_map.hpp>

#include <algorithm>

namespace smap
{

/// A vertex holds its map's id.
struct world_map::graph
{
    boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS, std::int32_t> links;
};

world_map::world_map() = default;

// Defined here because unique_ptr needs the complete graph type to destroy it.
world_map::~world_map() = default;

void world_map::set_world_map_info(conveyer_list conveyers)
{
    conveyers_ = std::move(conveyers);
    vertices_.clear();
    graph_ = std::make_unique<graph>();

    const auto get_map_sign = [&](std::int32_t id)
    {
        // vecS numbers vertices from 0 as they are added, so links 10 to 20 and 20 to 30 give the
        // maps 10, 20 and 30 the vertices 0, 1 and 2.
        const auto [entry, is_new] = vertices_.try_emplace(id);
        if (is_new)
            entry->second = boost::add_vertex(id, graph_->links);
        return entry->second;
    };
    for (const map_conveyer& conveyer : conveyers_)
    {
        const std::size_t from = get_map_sign(conveyer.me_map_id);
        boost::add_edge(from, get_map_sign(conveyer.to_map_id), graph_->links);
    }
}

conveyer_list world_map::get_conveyer_priority(std::int32_t from, std::int32_t to) const
{
    if (!vertices_.contains(from) || !vertices_.contains(to))
        return {};

    const auto& links = graph_->links;
    clib::vector<std::size_t> previous(vertices_.size());
    boost::dijkstra_shortest_paths_no_color_map(
        links, vertices_.at(from),
        boost::predecessor_map(previous.data()).weight_map(boost::static_property_map<std::int32_t>{1}));

    // The start, and every map that can't be reached, comes from itself.
    conveyer_list route;
    // With links 1 to 2 and 2 to 3, the route from 1 to 3 is walked back from 3 and yields 2 to 3,
    // then 1 to 2.
    for (std::size_t vertex = vertices_.at(to); previous[vertex] != vertex; vertex = previous[vertex])
        route.push_back(*get_map_conveyer(links[previous[vertex]], links[vertex]));
    return route;
}

const map_conveyer* world_map::get_map_conveyer(std::int32_t from, std::int32_t to) const
{
    // The pointer leads into conveyers_ and dies with the next load.
    const auto found = std::ranges::find_if(conveyers_, [&](const map_conveyer& conveyer)
                                            { return conveyer.me_map_id == from && conveyer.to_map_id == to; });
    return found == conveyers_.end() ? nullptr : &*found;
}

} // namespace smap
