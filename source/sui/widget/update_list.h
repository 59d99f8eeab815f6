// The objects that the UI manager updates every frame. GL thread only.
#pragma once

#include "sui/widget/sui_object.h"

namespace sui
{

/// Changes wait until just before or just after the walk, and are made in the order they were asked for. Each takes
/// constant time, since showing one screen can start thousands of objects.
class update_list
{
public:
    void add(sui_object& object) { changes_.push_back({&object, true}); }
    void remove(sui_object& object) { changes_.push_back({&object, false}); }

    void update(std::uint32_t frame_time);

    /// Drops the objects and the waiting changes.
    void clear();

private:
    struct change
    {
        clib::ref<sui_object> object;
        bool listed;
    };

    void apply_changes();

    clib::vector<clib::ref<sui_object>> objects_;
    clib::vector<change> changes_;
};

} // namespace sui
