// A list whose changes wait for a fixed point of the next pass, so that what it calls may change it. One thread only.
#pragma once

#include "clib/memory/containers.h"

#include <algorithm>
#include <utility>

namespace clib
{

enum class duplicates
{
    ignored,
    kept
};

template <class T, duplicates policy = duplicates::ignored>
class deferred_list
{
public:
    void add(T item) { additions_.push_back(std::move(item)); }
    void remove(T item) { removals_.push_back(std::move(item)); }

    /// Makes the queued changes: all additions, then all removals. A removal takes out the first equal item.
    void apply()
    {
        for (T& item : std::exchange(additions_, {}))
        {
            if (policy == duplicates::kept || std::find(items_.begin(), items_.end(), item) == items_.end())
                items_.push_back(std::move(item));
        }
        for (const T& item : std::exchange(removals_, {}))
        {
            if (const auto found = std::find(items_.begin(), items_.end(), item); found != items_.end())
                items_.erase(found);
        }
    }

    /// The items as of the last `apply`.
    const vector<T>& items() const { return items_; }

private:
    vector<T> items_;
    vector<T> additions_;
    vector<T> removals_;
};

} // namespace clib
