/*
 * Draws borrowed child nodes in the order of the list, inside the scene's own transform.
 */
#include "engine/scene/scene.h"

#include "engine/render/transform_scope.h"

namespace engine
{

void scene::add_child(node& child)
{
    child.set_parent_node(nullptr);
    if (child.set_parent_node(this))
        children_.push_back(&child);
}

void scene::on_child_left(const node& child)
{
    std::erase(children_, &child);
}

affine scene::node_to_parent() const
{
    // The offset holds the top edge still: with height 100 and y scale 2 it is -100, so y = 100
    // stays at 200 - 100 = 100.
    return {get_node_scale_x(), 0, 0, get_node_scale_y(), 0, size_.height - get_node_scale_y() * size_.height};
}

void scene::render()
{
    const transform_scope inside{*this};
    for (std::size_t i = 0; i < children_.size(); ++i) // NOLINT(modernize-loop-convert): a child may leave meanwhile
        children_[i]->render();
}

} // namespace engine
