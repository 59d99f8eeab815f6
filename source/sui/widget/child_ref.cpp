/*
 * Keeps each reference to a child in step with its two rings, the holder's list of held children
 * and the child's list of holders.
 */
#include "sui/widget/child_ref.h"

#include "sui/widget/sbase.h"

namespace sui
{

child_ref::child_ref() = default;
child_ref::~child_ref() = default;

child_ref::child_ref(sbase& holder, sbase& child) : holder_(&holder), child_(&child)
{
    link();
}

child_ref::child_ref(child_ref&& other) noexcept
{
    *this = std::move(other);
}

child_ref& child_ref::operator=(child_ref&& other) noexcept
{
    // Emptying `other` first makes its link() below leave both rings, and a self-move still ends
    // with the child it had.
    clib::ref<sbase> incoming = std::move(other.child_);
    const clib::ref<sbase> outgoing = std::exchange(child_, std::move(incoming)); // dies after the links have left it
    holder_ = other.holder_;
    other.link();
    link();
    return *this;
}

child_ref::operator clib::ref<sbase>() const
{
    return child_;
}

void child_ref::link()
{
    if (child_)
    {
        in_holder_.join(holder_->held_);
        in_child_.join(child_->holders_);
    }
    else
    {
        in_holder_.leave();
        in_child_.leave();
    }
}

} // namespace sui
