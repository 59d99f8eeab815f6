// A queue by which threads hand work to one another. Any thread may use it.
#pragma once

#include "clib/memory/containers.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <stop_token>

namespace clib
{

template <class T>
class work_queue
{
public:
    void push(T item)
    {
        const std::lock_guard lock{mutex_};
        items_.push_back(std::move(item));
        filled_.notify_one();
    }

    /// Sleeps until there is an item, and takes the oldest; nothing once a stop is requested.
    std::optional<T> wait_for_next(const std::stop_token& stop)
    {
        std::unique_lock lock{mutex_};
        filled_.wait(lock, stop, [this] { return !items_.empty(); });
        if (stop.stop_requested())
            return std::nullopt;
        std::optional<T> oldest = std::move(items_.front());
        items_.pop_front();
        return oldest;
    }

    list<T> take_all()
    {
        list<T> taken;
        const std::lock_guard lock{mutex_};
        taken.swap(items_);
        return taken;
    }

    void remove(const T& item)
    {
        const std::lock_guard lock{mutex_};
        items_.remove(item);
    }

    std::size_t size() const
    {
        const std::lock_guard lock{mutex_};
        return items_.size();
    }

private:
    mutable std::mutex mutex_;
    std::condition_variable_any filled_;
    list<T> items_;
};

} // namespace clib
