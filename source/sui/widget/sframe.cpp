/*
 * Edits a frame's ordered list of child references, each made with the frame's component; lookups
 * scan it from the front.
 */
#include "sui/widget/sframe.h"

#include "sui/widget/child_walk.h"

namespace sui
{

void sframe::add_sbase(sbase& child, std::size_t position)
{
    insert_at(children_, position, {*component_, child});
}

void sframe::remove_sbase(const sbase& child)
{
    erase_first(children_, &child);
}

void sframe::replace(sbase& child, const sbase& old_child)
{
    if (const auto slot = position_of(children_, &old_child); slot != children_.end())
        *slot = {*component_, child};
}

sbase* sframe::find(std::string_view name) const
{
    const auto found = std::ranges::find(children_, name, &sbase::get_name);
    return found == children_.end() || name.empty() ? nullptr : found->get();
}

void sframe::clear()
{
    // The frame is already empty when the first child is hidden, and the old references live until
    // the loop ends.
    for (const child_ref& child : std::exchange(children_, {}))
        child->hide();
}

} // namespace sui
