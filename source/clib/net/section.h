// Ranges of message ids, and a table that finds the owner of an id. A table has no lock of its own.
#pragma once

#include "clib/memory/refobject.h"

#include <map>

namespace clib
{

/// The ids from `lower` to `upper`, both included.
struct section
{
    std::uint32_t upper = 0;
    std::uint32_t lower = 0;

    bool is_proper() const { return upper >= lower; }

    /// Sections that overlap are equivalent, and one that is not proper is equivalent to all.
    bool operator<(const section& other) const { return upper < other.lower && is_proper() && other.is_proper(); }
};

/// Owners by sections that never overlap, in ascending order. Sections that are not proper match nothing.
template <class Owner>
class section_table
{
public:
    /// Replaces every owner whose section overlaps `ids`.
    bool add(section ids, ref<Owner> owner)
    {
        if (!ids.is_proper())
            return false;
        remove(ids);
        owners_.emplace(ids, std::move(owner));
        return true;
    }

    /// Removes every owner whose section overlaps `ids`; false when there is none.
    bool remove(section ids)
    {
        const std::size_t before = owners_.size();
        if (ids.is_proper())
            owners_.erase(owners_.lower_bound(ids), owners_.upper_bound(ids));
        return owners_.size() != before;
    }

    ref<Owner> find(std::uint32_t id) const
    {
        const auto found = owners_.find({id, id});
        return found == owners_.end() ? nullptr : found->second;
    }

    void clear() { owners_.clear(); }

    auto begin() const { return owners_.begin(); }
    auto end() const { return owners_.end(); }

private:
    std::map<section, ref<Owner>, std::less<>, memory_allocator<std::pair<const section, ref<Owner>>>> owners_;
};

} // namespace clib
