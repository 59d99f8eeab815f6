// Carries the device's touches to those who listen. GL thread only.
#pragma once

#include "clib/memory/containers.h"
#include "engine/base/geometry.h"

#include <span>

namespace engine
{

enum class touch_phase
{
    began,
    moved,
    ended,
    cancelled,
};

/// A finger as the device reports it, in pixels from the surface's top left corner. Ids count from 0.
struct finger
{
    int id = 0;
    point pixel;
};

/// A finger in window units: the view's scale, viewport and content scale factor are already applied.
struct touch
{
    int id = 0;
    point location;
    point previous_location; ///< equal to `location` when the touch begins
};

class touch_delegate
{
public:
    /// Leaves the dispatcher.
    virtual ~touch_delegate();

    /// `touches` is never empty.
    virtual void on_touches(touch_phase phase, std::span<const touch> touches) = 0;
};

class touch_dispatcher
{
public:
    static touch_dispatcher& get_instance();

    /// Delegates are called by ascending priority. Adding one again only changes its priority.
    void add_delegate(touch_delegate& delegate, int priority);
    void remove_delegate(const touch_delegate& delegate);

    /// Fingers that are not down are left out of a move, an end or a cancel.
    void dispatch(touch_phase phase, std::span<const finger> fingers);

private:
    struct listener
    {
        touch_delegate* delegate;
        int priority;
    };

    touch_dispatcher() = default;

    clib::vector<touch> track(touch_phase phase, std::span<const finger> fingers);

    clib::vector<listener> listeners_;
    clib::vector<finger> down_;
};

} // namespace engine
