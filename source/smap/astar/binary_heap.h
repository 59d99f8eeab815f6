// The open list of a search. Main thread only.
#pragma once

#include "smap/astar/data_pools.h"

namespace astar
{

/// Gives the node with the smallest score first. Equal scores never change places, and which path is found depends on
/// that. It keeps each node's `heap_index`.
class binary_heap
{
public:
    explicit binary_heap(data_pools& nodes) : nodes_(nodes) {}

    std::size_t get_length() const { return slots_.size() - 1; }
    void clear() { slots_.resize(1); }

    void push(node_id node, std::int32_t score)
    {
        slots_.emplace_back();
        sift_up(get_length(), {score, node});
    }

    /// Lowers the score of a node that is in the heap.
    void modify(node_id node, std::int32_t score) { sift_up(nodes_[node].heap_index, {score, node}); }

    /// Takes the best node out; `no_node` when there is none.
    node_id shift()
    {
        if (get_length() == 0)
            return no_node;
        const node_id best = slots_[1].node;
        const slot last = slots_.back();
        slots_.pop_back();
        if (get_length() != 0)
            sift_down(last);
        nodes_[best].heap_index = 0;
        return best;
    }

private:
    struct slot
    {
        std::int32_t score = 0;
        node_id node = no_node;
    };

    void put(std::size_t index, slot entry)
    {
        slots_[index] = entry;
        nodes_[entry.node].heap_index = static_cast<std::uint32_t>(index);
    }

    void sift_up(std::size_t index, slot entry)
    {
        for (; index > 1 && entry.score < slots_[index / 2].score; index /= 2)
            put(index, slots_[index / 2]);
        put(index, entry);
    }

    void sift_down(slot entry)
    {
        const std::size_t length = get_length();
        std::size_t index = 1;
        for (std::size_t child = 2; child <= length; child = 2 * index)
        {
            child += slots_[std::min(child + 1, length)].score < slots_[child].score;
            if (slots_[child].score >= entry.score)
                break;
            put(index, slots_[child]);
            index = child;
        }
        put(index, entry);
    }

    data_pools& nodes_;
    clib::vector<slot> slots_{1}; ///< counted from 1
};

} // namespace astar
