/*
 * Links nodes to their parents and derives their transforms and map depths. Each parent heads a
 * doubly linked chain threaded through its children, so joining and leaving take constant time and
 * allocate nothing. A change of parent and the destructor both detach through `leave_parent`,
 * which tells the old parent by `on_child_left`.
 */
#include "engine/scene/node.h"

#include "clib/math/saturate.h"
#include "engine/director/view.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <utility>

namespace engine
{

node::~node()
{
    // The parent's hook runs while this node is being destroyed: its derived parts are already
    // gone, so the hook may use little more than its address.
    leave_parent();
    // The exchange reads the next child before its link is cleared. The children are not reported
    // to `on_child_left`, as this parent is itself going.
    for (node* child = first_child_; child; child = std::exchange(child->next_sibling_, nullptr))
        child->parent_ = child->previous_sibling_ = nullptr;
}

bool node::set_parent_node(node* parent)
{
    if (parent == parent_)
        return true;
    // The walk starts at the new parent itself, so a node cannot become its own parent either.
    for (const node* ancestor = parent; ancestor; ancestor = ancestor->parent_)
    {
        if (ancestor == this)
            return false;
    }

    leave_parent();
    if (parent)
    {
        parent_ = parent;
        next_sibling_ = std::exchange(parent->first_child_, this);
        if (next_sibling_)
            next_sibling_->previous_sibling_ = this;
    }
    return true;
}

void node::leave_parent()
{
    if (!parent_)
        return;
    (previous_sibling_ ? previous_sibling_->next_sibling_ : parent_->first_child_) = next_sibling_;
    if (next_sibling_)
        next_sibling_->previous_sibling_ = previous_sibling_;
    previous_sibling_ = next_sibling_ = nullptr;
    // The link is cleared before the call, so the hook sees a node that has already left.
    std::exchange(parent_, nullptr)->on_child_left(*this);
}

void node::set_win_position(float x, float y)
{
    if (win_position_ == point{x, y})
        return;
    win_position_ = {x, y};
    if (user_data_ != 0)
        update_zorder_in_map();
}

void node::update_zorder_in_map()
{
    // Position (10, 3) gives 10 + 3 * 65536 = 196618.
    const float depth = win_position_.x + win_position_.y * static_cast<float>(map_depth_per_row);
    set_zorder_in_map(std::clamp(clib::saturate<std::int64_t>(depth), -max_map_depth, max_map_depth));
}

affine node::node_to_parent() const
{
    const float units = view::get_instance().get_content_scale_factor();
    const float parent_height = parent_ ? parent_->get_content_size().height : 0;
    const float x = win_position_.x / units;
    // Flips y and moves from the top left corner to the bottom left. With a parent 320 high, a
    // window y of 100 at 2 units to a point and a node 40 high, y is 320 - 50 - 40 = 230.
    const float y = parent_height - win_position_.y / units - get_content_size().height;
    if (rotation_ == 0)
        return {scale_.x, 0, 0, scale_.y, x, y};

    const float cosine = glm::cos(glm::radians(rotation_));
    const float sine = glm::sin(glm::radians(rotation_));
    // The scale acts before the rotation. With y up, the negative sine makes the turn clockwise:
    // at 90 degrees and scale 1, (1, 0) goes to (0, -1).
    return {cosine * scale_.x, -sine * scale_.x, sine * scale_.y, cosine * scale_.y, x, y};
}

affine node::node_to_world() const
{
    affine result = node_to_parent();
    // Each ancestor is multiplied on the left, so the innermost transform applies first.
    for (const node* ancestor = parent_; ancestor; ancestor = ancestor->parent_)
        result = ancestor->node_to_parent() * result;
    return result;
}

} // namespace engine
