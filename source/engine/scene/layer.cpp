/*
 * Keeps sprites sorted as they come and go, so that drawing is a plain walk. `sprites_` and
 * `keys_` run in parallel: `add` and `on_child_left` must change both at the same index.
 */
#include "engine/scene/layer.h"

#include "engine/render/transform_scope.h"

#include <algorithm>

namespace engine
{

void layer::add(sprite& member, std::uint64_t rank)
{
    // Leaving first, even from this same layer, drops the old entry through `on_child_left`, so
    // adding a sprite again refiles it under its present z order instead of listing it twice.
    member.set_parent_node(nullptr);
    if (!member.set_parent_node(this))
        return;

    const sort_key key{member.get_z_order(), rank};
    // The upper bound puts a sprite after those with an equal key, so they are drawn in the order
    // they were added.
    const auto index = std::ranges::upper_bound(keys_, key) - keys_.begin();
    keys_.insert(keys_.begin() + index, key);
    sprites_.insert(sprites_.begin() + index, &member);
}

void layer::on_child_left(const node& child)
{
    const auto found = std::ranges::find_if(sprites_, [&](const node* member) { return member == &child; });
    if (found == sprites_.end())
        return;
    keys_.erase(keys_.begin() + (found - sprites_.begin()));
    sprites_.erase(found);
}

void layer::render()
{
    const transform_scope inside{*this};
    for (sprite* member : sprites_)
        member->render();
}

} // namespace engine
