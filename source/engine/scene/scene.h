// The root of the picture. GL thread only.
#pragma once

#include "clib/memory/containers.h"
#include "clib/memory/refobject.h"
#include "engine/scene/node.h"

namespace engine
{

/// Covers the view from (0, 0) to its content size, 0 x 0 at first. Its node scale pivots on its top left corner.
class scene : public node, public clib::refobject
{
public:
    static clib::ref<scene> create() { return clib::make_ref<scene>(); }

    void set_content_size(size points) { size_ = points; }
    size get_content_size() const override { return size_; }

    /// The scene draws `child`, without owning it, until the child dies or takes another parent.
    void add_child(node& child);

    affine node_to_parent() const override;
    void render() override;

private:
    void on_child_left(const node& child) override;

    size size_;
    clib::vector<node*> children_;
};

} // namespace engine
