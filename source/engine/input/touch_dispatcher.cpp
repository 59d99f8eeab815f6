/*
 * Turns the device's fingers into touches in window units and hands them to the listeners in order
 * of priority. The fingers that are down are remembered between events, which gives each touch its
 * previous location and filters out fingers that never began. That record is brought up to date
 * before the first listener is called.
 */
#include "engine/input/touch_dispatcher.h"

#include "engine/director/view.h"

#include <algorithm>

namespace engine
{

touch_delegate::~touch_delegate()
{
    touch_dispatcher::get_instance().remove_delegate(*this);
}

touch_dispatcher& touch_dispatcher::get_instance()
{
    static touch_dispatcher& instance = *new touch_dispatcher; // never destroyed: delegates may be statics
    return instance;
}

void touch_dispatcher::add_delegate(touch_delegate& delegate, int priority)
{
    remove_delegate(delegate);
    // Upper bound puts a delegate behind those of equal priority, so equals are called in the
    // order they were added.
    listeners_.insert(std::ranges::upper_bound(listeners_, priority, {}, &listener::priority), {&delegate, priority});
}

void touch_dispatcher::remove_delegate(const touch_delegate& delegate)
{
    std::erase_if(listeners_, [&](const listener& entry) { return entry.delegate == &delegate; });
}

void touch_dispatcher::dispatch(touch_phase phase, std::span<const finger> fingers)
{
    const clib::vector<touch> touches = track(phase, fingers);
    if (touches.empty())
        return;
    for (const listener& entry : clib::snapshot(listeners_))
    {
        // A listener may remove others, or destroy them, while it is called. Those are skipped;
        // ones added meanwhile wait for the next event.
        if (std::ranges::count(listeners_, entry.delegate, &listener::delegate) != 0)
            entry.delegate->on_touches(phase, touches);
    }
}

clib::vector<touch> touch_dispatcher::track(touch_phase phase, std::span<const finger> fingers)
{
    const view& shown = view::get_instance();
    clib::vector<touch> touches;
    for (const finger& reported : fingers)
    {
        const auto known = std::ranges::find(down_, reported.id, &finger::id);
        if (known == down_.end() && phase != touch_phase::began)
            continue;

        const point previous = phase == touch_phase::began ? reported.pixel : known->pixel;
        touches.push_back({reported.id, shown.pixel_to_window(reported.pixel), shown.pixel_to_window(previous)});
        // The old entry goes only after its pixel was read above. A finger that begins twice is
        // thus replaced, not listed twice, and one that ended or was cancelled isn't put back.
        if (known != down_.end())
            down_.erase(known);
        if (phase == touch_phase::began || phase == touch_phase::moved)
            down_.push_back(reported);
    }
    return touches;
}

} // namespace engine
