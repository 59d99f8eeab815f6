// One level of the matrix stack. GL thread only.
#pragma once

#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace engine
{

/// While it lives, drawing is in the points of a node.
class transform_scope
{
public:
    /// Applies the node's transform and then, about its origin, a further scale such as a widget's own.
    explicit transform_scope(const node& entered, float scale_x = 1, float scale_y = 1)
        : current_(renderer::get_instance().transform_), outer_(current_)
    {
        current_ = outer_ * entered.node_to_parent();
        if (scale_x != 1 || scale_y != 1)
            current_ = current_ * affine::scaling(scale_x, scale_y);
    }

    transform_scope(const transform_scope&) = delete;
    transform_scope& operator=(const transform_scope&) = delete;
    ~transform_scope() { current_ = outer_; }

private:
    affine& current_;
    affine outer_;
};

} // namespace engine
