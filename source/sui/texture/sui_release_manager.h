// Drops references a few a frame, so that closing a whole screen doesn't free it all in one. GL thread only.
#pragma once

#include "clib/memory/containers.h"
#include "clib/memory/refobject.h"

namespace sui
{

class sui_release_manager
{
public:
    static sui_release_manager& get_instance();

    /// Holds the object until its turn comes. Null is ignored.
    void add_object(clib::ref<clib::refobject> object);

    /// Once a frame: drops one reference, and one more for every 300 that wait.
    void update();

    /// Drops them all, with those that their destructors add.
    void clear();

    std::size_t size() const { return queue_.size(); }

private:
    sui_release_manager() = default;

    void release(std::size_t count);

    clib::queue<clib::ref<clib::refobject>> queue_;
};

} // namespace sui
