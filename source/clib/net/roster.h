// The lists that the network manager and the servers keep. Any thread may use them; no lock is held while a member
// is called or released.
#pragma once

#include "clib/memory/containers.h"
#include "clib/memory/refobject.h"

#include <algorithm>
#include <map>
#include <mutex>

namespace clib
{

/// Items that other threads leave for the main thread.
template <class T>
class inbox
{
public:
    void add(T item)
    {
        const std::lock_guard lock{mutex_};
        items_.push_back(std::move(item));
    }

    vector<T> take()
    {
        const std::lock_guard lock{mutex_};
        return std::exchange(items_, {});
    }

private:
    std::mutex mutex_;
    vector<T> items_;
};

/// Connections or servers by their `get_id`. Additions and removals wait until they are applied.
template <class T>
class roster
{
public:
    using members = vector<ref<T>>;

    void add(T* member)
    {
        const std::lock_guard lock{mutex_};
        if (member && std::ranges::find(joining_, member) == joining_.end())
            joining_.push_back(member);
    }

    void remove(std::uint32_t id) { leaving_.add(id); }

    /// Gives the members that were not there before, in the order they were added.
    members apply_additions()
    {
        const std::lock_guard lock{mutex_};
        members joined;
        for (ref<T>& member : std::exchange(joining_, {}))
        {
            if (members_.try_emplace(member->get_id(), member).second)
                joined.push_back(std::move(member));
        }
        return joined;
    }

    /// Gives the members that have left.
    members apply_removals()
    {
        const vector<std::uint32_t> ids = leaving_.take();
        const std::lock_guard lock{mutex_};
        members left;
        for (const std::uint32_t id : ids)
        {
            if (auto entry = members_.extract(id))
                left.push_back(std::move(entry.mapped()));
        }
        return left;
    }

    /// Oldest first.
    members snapshot() const
    {
        const std::lock_guard lock{mutex_};
        members all;
        for (const auto& [id, member] : members_)
            all.push_back(member);
        return all;
    }

    /// Empties the roster, and gives the members together with those that were about to join.
    members take_all()
    {
        apply_additions();
        leaving_.take();
        const std::lock_guard lock{mutex_};
        members all;
        for (auto& [id, member] : std::exchange(members_, {}))
            all.push_back(std::move(member));
        return all;
    }

private:
    mutable std::mutex mutex_;
    std::map<std::uint32_t, ref<T>> members_;
    members joining_;
    inbox<std::uint32_t> leaving_;
};

} // namespace clib
