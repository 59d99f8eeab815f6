// Finding a way across the logic grid. Main thread only.
#pragma once

#include "smap/astar/binary_heap.h"
#include "smap/astar/map_model.h"

#include <optional>

namespace astar
{

/// An A* search over one grid.
class astar_find
{
public:
    /// A search gives up after expanding this many cells.
    static constexpr std::int32_t m_max_try = 100000;

    explicit astar_find(smap::barrier_grid grid);
    astar_find(const astar_find&) = delete;
    astar_find& operator=(const astar_find&) = delete;

    const map_model& get_map_model() const { return model_; }

    /// The turning points after the start, up to the end; only the start when the two are the same. A blocked end is
    /// replaced by a walkable cell near it. Null when there is no way; else valid until the next search.
    const smap::point_list* find(grid_point start, grid_point end);

private:
    std::optional<grid_point> find_replacer(grid_point end) const;
    node_id search(grid_point start, grid_point end);
    void open_node(grid_point cell, std::int32_t score, std::int32_t cost, node_id parent);
    void build_path(node_id end);
    void floyd();

    map_model model_;
    data_pools nodes_;
    binary_heap open_{nodes_};
    smap::point_list path_;
};

/// The finder of the current map, which finds nothing until there is one.
class astar
{
public:
    void init(smap::barrier_grid grid) { finder_.emplace(std::move(grid)); }
    void dispose() { finder_.reset(); }

    const smap::point_list* find(grid_point start, grid_point end)
    {
        return finder_ ? finder_->find(start, end) : nullptr;
    }

    bool has_barrier(grid_point from, grid_point to, grid_point& last) const
    {
        return finder_ && finder_->get_map_model().has_barrier(from, to, last);
    }

private:
    std::optional<astar_find> finder_;
};

} // namespace astar
