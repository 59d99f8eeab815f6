/*
 * Tries a straight line first, which gives a path of one point, and runs the A* search only when
 * that is blocked. The search keeps nodes in a pool and their order in a heap, tied together by
 * each node's `heap_index`. The way is then read back through the parents and smoothed. One pool,
 * heap and path serve every call, so a new search overwrites the last result.
 */
#include "smap/astar/astar.h"

#include "smap/grid/grid_util.h"

#include <algorithm>
#include <cstdio>

namespace astar
{
namespace
{

/// Erases each inner point for which `is_needless(last kept, previous, point, next)`.
template <class Test>
void drop_points(smap::point_list& path, Test is_needless)
{
    std::size_t kept = 0;
    grid_point previous = path.front();
    for (std::size_t index = 1; index < path.size(); ++index)
    {
        const grid_point point = path[index];
        // The last point is tested for first, so it is always kept and nothing is read beyond it.
        if (index + 1 == path.size() || !is_needless(path[kept], previous, point, path[index + 1]))
            path[++kept] = point;
        previous = point;
    }
    path.resize(kept + 1);
}

} // namespace

astar_find::astar_find(smap::barrier_grid grid) : model_(std::move(grid))
{
    nodes_.resize_node_map(static_cast<std::size_t>(model_.get_width()) * model_.get_height());
}

const smap::point_list* astar_find::find(grid_point start, grid_point end)
{
    // A start that is also the end skips the replacer, so it succeeds even on a blocked cell.
    const std::optional<grid_point> goal = start == end ? end : find_replacer(end);
    if (!goal)
        return nullptr;
    if (!model_.has_barrier(start, *goal))
    {
        path_.assign(1, *goal);
        return &path_;
    }

    // A start outside the grid has no place in the node map, so it is never searched from.
    const node_id reached = model_.contains(start) ? search(start, *goal) : no_node;
    if (reached == no_node)
        return nullptr;
    build_path(reached);
    return &path_;
}

std::optional<grid_point> astar_find::find_replacer(grid_point end) const
{
    return smap::grid_util::find_outward({0, 0, model_.get_width(), model_.get_height()}, end,
                                         [&](grid_point cell) { return !model_.is_block(cell); });
}

void astar_find::open_node(grid_point cell, std::int32_t score, std::int32_t cost, node_id parent)
{
    // The node joins the pool first, because the push writes its `heap_index`.
    open_.push(nodes_.add_node(model_.index_of(cell), {cell, cost, parent}), score);
}

// Flattened: a call for each neighbour costs as much as the work on it.
[[gnu::flatten]] node_id astar_find::search(grid_point start, grid_point end)
{
    nodes_.reset_node_pools(model_.get_width());
    open_.clear();
    open_node(start, 0, 0, no_node);

    for (std::int32_t tries = 1; open_.get_length() != 0; ++tries)
    {
        if (tries > m_max_try)
        {
            std::puts("cut_try > m_max_try");
            break;
        }
        const node_id id = open_.shift();
        const traversal_node current = nodes_[id]; // a copy: the pool may grow
        // The end counts only once it is taken from the heap; until then a cheaper parent can
        // still replace its first one.
        if (current.cell == end)
            return id;

        const auto consider = [&](grid_point cell, std::int32_t step_cost)
        {
            const std::int32_t cost = current.g + step_cost;
            const node_id known = nodes_.get_node(model_.index_of(cell));
            if (known == no_node)
                return open_node(cell, cost + map_model::get_score_addon(cell, end), cost, id);
            // A cell known at cost 24 and now reached at 20 takes the new cost and parent, and
            // moves up in the heap. A closed cell has index 0 and no slot to move, so it stays as
            // it is.
            if (traversal_node& node = nodes_[known]; cost < node.g && node.heap_index != 0)
            {
                node.g = cost;
                node.parent = id;
                open_.modify(known, cost + map_model::get_score_addon(cell, end));
            }
        };
        model_.get_arounds(current.cell, consider);
    }
    return no_node;
}

void astar_find::build_path(node_id end)
{
    path_.clear();
    for (node_id id = end; id != no_node; id = nodes_[id].parent)
        path_.push_back(nodes_[id].cell);
    std::ranges::reverse(path_);
    // Smoothing needs the start as its first anchor, so the start is dropped only afterwards.
    floyd();
    path_.erase(path_.begin());
}

/// Leaves only the turns, and then only the turns that cannot be cut.
void astar_find::floyd()
{
    // A point midway between its neighbours goes: (2,2) between (1,1) and (3,3), but not between
    // (1,1) and (3,2). Comparing with the point just before, even a dropped one, clears a whole
    // straight run.
    drop_points(path_, [](grid_point, grid_point before, grid_point point, grid_point next)
                { return 2 * point.x == before.x + next.x && 2 * point.y == before.y + next.y; });
    // The anchor is the last point kept, so each shortcut is tested from where the figure will
    // really turn.
    drop_points(path_, [&](grid_point anchor, grid_point, grid_point, grid_point next)
                { return !model_.has_barrier(anchor, next); });
}

} // namespace astar
