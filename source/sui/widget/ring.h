// A list whose members carry their own links, for ties between widgets that either side may end by dying.
#pragma once

namespace sui
{

/// A place in a circular list. One ring is the list's head and has no owner; a lone ring is an empty list.
template <class Owner>
class ring
{
public:
    explicit ring(Owner* owner = nullptr) : owner_(owner) {}
    ring(const ring&) = delete;
    ring& operator=(const ring&) = delete;
    ~ring() { leave(); }

    void join(ring& head)
    {
        leave();
        previous_ = &head;
        next_ = head.next_;
        previous_->next_ = next_->previous_ = this;
    }

    void leave()
    {
        previous_->next_ = next_;
        next_->previous_ = previous_;
        previous_ = next_ = this;
    }

    /// Of a head: its first member, or null.
    Owner* front() const { return next_->owner_; }

    /// Of a head: whether `test` holds for some member.
    template <class Test>
    bool any_of(Test test) const
    {
        for (const ring* member = next_; member != this; member = member->next_)
        {
            if (test(*member->owner_))
                return true;
        }
        return false;
    }

    template <class Visit>
    void for_each(Visit visit) const
    {
        for (const ring* member = next_; member != this; member = member->next_)
            visit(*member->owner_);
    }

private:
    Owner* owner_;
    ring* previous_ = this;
    ring* next_ = this;
};

} // namespace sui
