// The items that stand on a map, and the base line that says what is behind them. GL thread only.
#pragma once

#include "smap/file/smap_resource.h"
#include "sui/animation/sanimation.h"
#include "sui/widget/simage.h"

namespace smap
{

/// An item's depth is that of the highest point of its base line, its base point.
class gravity_node
{
public:
    explicit gravity_node(engine::node& node) : node_(node) {}

    /// The number of points becomes the node's user data, so an item without any keeps its depth wherever it moves.
    void set_gravity(std::span<const smap_gravity_point> points);

    /// The depth of the line's lowest point: nothing deeper can be behind the item.
    std::int64_t get_max_gravity_zorder() const { return max_zorder_; }

    /// Whether a point of the map lies behind the line.
    bool is_block_point(engine::point point) const;

protected:
    ~gravity_node() = default;

    engine::point get_base_point() const;

    /// `z` is the depth of the item's position.
    void place_in_depth(std::int64_t z);

private:
    engine::node& node_;
    clib::vector<smap_gravity_point> points_;
    grid_point highest_;
    grid_point lowest_;
    std::int64_t max_zorder_ = 0;
};

template <class Widget>
class map_item final : public Widget, public gravity_node
{
public:
    map_item() : gravity_node(static_cast<engine::node&>(*this)) {}

    void set_zorder_in_map(std::int64_t z) override { place_in_depth(z); }
    engine::point get_win_position() const override { return get_base_point(); }
};

using smap_sprite = map_item<sui::simage>;
using smap_animation = map_item<sui::sanimation>;

} // namespace smap
