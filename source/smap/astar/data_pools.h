// The nodes of a search, whose memory is kept from one to the next. Main thread only.
#pragma once

#include "smap/grid/coordinates.h"

namespace astar
{

/// A node's place in the pool.
using node_id = std::uint32_t;
constexpr node_id no_node = 0;

struct traversal_node
{
    smap::grid_point cell;
    std::int32_t g = 0; ///< the cost from the start
    node_id parent = no_node;
    std::uint32_t heap_index = 0; ///< 0 once the node is closed
};

class data_pools
{
public:
    /// Makes room for a grid. The pools only grow.
    void resize_node_map(std::size_t cells) { node_map_.resize(std::max(cells, node_map_.size())); }

    /// Forgets the nodes of the last search, at a cost that doesn't depend on the size of the grid.
    void reset_node_pools(std::int32_t grid_width)
    {
        for (node_id id = 1; id < nodes_.size(); ++id)
            node_map_[nodes_[id].cell.y * grid_width + nodes_[id].cell.x] = no_node;
        nodes_.resize(1);
    }

    node_id get_node(std::int32_t cell_index) const { return node_map_[cell_index]; }

    node_id add_node(std::int32_t cell_index, const traversal_node& node)
    {
        nodes_.push_back(node);
        return node_map_[cell_index] = static_cast<node_id>(nodes_.size() - 1);
    }

    traversal_node& operator[](node_id id) { return nodes_[id]; }

private:
    clib::vector<node_id> node_map_;
    clib::vector<traversal_node> nodes_{1}; ///< the first stands for `no_node`
};

} // namespace astar
