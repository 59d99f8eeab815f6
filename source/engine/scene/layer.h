// A set of sprites that are drawn together, by ascending z order. GL thread only.
#pragma once

#include "clib/memory/containers.h"
#include "engine/scene/sprite.h"

#include <span>

namespace engine
{

/// The layer borrows its sprites: one leaves when it dies or with `set_parent_node(nullptr)`.
class layer : public node
{
public:
    /// Files the sprite under the z order that it has now. Among equals, the lower `rank` is drawn first.
    void add(sprite& member, std::uint64_t rank = 0);

    /// In drawing order.
    std::span<sprite* const> get_sprites() const { return sprites_; }

    void render() override;

private:
    using sort_key = std::pair<int, std::uint64_t>;

    void on_child_left(const node& child) override;

    clib::vector<sprite*> sprites_;
    clib::vector<sort_key> keys_;
};

} // namespace engine
