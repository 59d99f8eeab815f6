// A place in the picture: a position, rotation and scale within a parent. GL thread only.
#pragma once

#include "clib/memory/object.h"
#include "engine/base/geometry.h"

namespace engine
{

/// A node neither owns nor draws those that name it as their parent; only scenes and layers draw others. Its
/// operations say "node" where a widget has one of its own with the same meaning.
class node : public virtual clib::object
{
public:
    /// One row further down the map outweighs any step to the right.
    static constexpr std::int64_t map_depth_per_row = 65536;

    /// No position gives a depth beyond this either way, which leaves room to add to one.
    static constexpr std::int64_t max_map_depth = std::int64_t{1} << 62;

    node() = default;
    node(const node&) = delete;
    node& operator=(const node&) = delete;
    ~node() override;

    /// Draws the node under the renderer's current transform. A plain node shows nothing.
    virtual void render() {}

    /// The link becomes null when the parent dies. False, and no change, if the node would become its own ancestor.
    bool set_parent_node(node* parent);
    node* get_parent_node() const { return parent_; }

    /// How far the top left corner lies right of and below the parent's, in window units.
    virtual void set_win_position(float x, float y);
    virtual point get_win_position() const { return win_position_; }

    /// What was last set and what the transform uses, whatever an override of `get_win_position` answers.
    point get_stored_win_position() const { return win_position_; }

    /// In points. Only sprites and scenes have a size.
    virtual size get_content_size() const { return {}; }

    /// Clockwise about the origin.
    void set_node_rotation(float degrees) { rotation_ = degrees; }
    float get_node_rotation() const { return rotation_; }

    void set_node_scale(float x, float y) { scale_ = {x, y}; }
    float get_node_scale_x() const { return scale_.x; }
    float get_node_scale_y() const { return scale_.y; }

    /// From the node's points (y up, origin at its bottom left corner) to its parent's, and on to the view's.
    virtual affine node_to_parent() const;
    affine node_to_world() const;

    /// The order within a layer.
    void set_z_order(int z) { z_order_ = z; }
    int get_z_order() const { return z_order_; }

    /// While this is not 0, every new position sets the depth in the map to x + 65536 y.
    void set_user_data(std::uint32_t value) { user_data_ = value; }
    std::uint32_t get_user_data() const { return user_data_; }

    std::int64_t get_zorder_in_map() const { return zorder_in_map_; }
    virtual void set_zorder_in_map(std::int64_t z) { zorder_in_map_ = z; }

    /// Sets the depth from the present position.
    void update_zorder_in_map();

    /// Stores the depth as it is, past any override of `set_zorder_in_map`.
    void change_zorder_in_map(std::int64_t z) { zorder_in_map_ = z; }

protected:
    /// `child` has taken another parent or is being destroyed.
    virtual void on_child_left(const node& /*child*/) {}

private:
    void leave_parent();

    node* parent_ = nullptr;
    point win_position_;
    point scale_{1, 1};
    float rotation_ = 0;
    int z_order_ = 0;
    std::uint32_t user_data_ = 0;
    std::int64_t zorder_in_map_ = 0;

    // The nodes whose parent this is, chained so that their links can be cleared when it dies.
    node* first_child_ = nullptr;
    node* previous_sibling_ = nullptr;
    node* next_sibling_ = nullptr;
};

} // namespace engine
