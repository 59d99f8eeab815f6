// One frame of a component: the children that are shown together. GL thread only.
#pragma once

#include "sui/widget/child_ref.h"

namespace sui
{

class sframe
{
public:
    explicit sframe(sbase& component) : component_(&component) {}
    sframe(sframe&&) = default;
    ~sframe() { clear(); }

    /// Inserts before `position`, or appends when that is beyond the frame.
    void add_sbase(sbase& child, std::size_t position = SIZE_MAX);

    /// These act on the first place at which the frame holds the child.
    void remove_sbase(const sbase& child);
    void replace(sbase& child, const sbase& old_child);

    /// The first child of that name; an empty name finds none.
    sbase* find(std::string_view name) const;
    sbase* get_child(std::size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
    std::uint32_t get_element_count() const { return static_cast<std::uint32_t>(children_.size()); }
    const child_list& get_children() const { return children_; }

    /// Hides and releases every child.
    void clear();

private:
    sbase* component_;
    child_list children_;
};

} // namespace sui
