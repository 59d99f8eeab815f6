// The links between maps, and routes over them. Main thread only.
#pragma once

#include "clib/memory/map.h"

#include <memory>

namespace smap
{

/// A way out of one map into another.
struct map_conveyer
{
    std::int32_t me_map_id = 0;
    std::int32_t to_map_id = 0;
    std::uint16_t map_x = 0;
    std::uint16_t map_y = 0;
};

using conveyer_list = clib::vector<map_conveyer>;

class world_map
{
public:
    world_map();
    ~world_map();

    /// Replaces all conveyers.
    void set_world_map_info(conveyer_list conveyers);

    /// A route of the fewest conveyers, the last one first. Empty when there is none, or none is needed.
    conveyer_list get_conveyer_priority(std::int32_t from, std::int32_t to) const;

    /// The first conveyer that leads straight from one map to the other, or null.
    const map_conveyer* get_map_conveyer(std::int32_t from, std::int32_t to) const;

private:
    struct graph;

    conveyer_list conveyers_;
    clib::map<std::int32_t, std::size_t> vertices_; ///< by map id
    std::unique_ptr<graph> graph_;
};

} // namespace smap
