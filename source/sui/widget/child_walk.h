// Walks over lists of widgets that survive a Lua handler changing the list. A list is a vector of child_ref, of
// clib::ref<sbase>, or of anything else whose `get` gives the widget. GL thread only.
#pragma once

#include "sui/widget/sbase.h"

#include <algorithm>

namespace sui
{

/// Starts loading into the cache what drawing a widget reads: for an image, the commonest widget, its first 576 bytes.
inline void prefetch_for_drawing(const sbase* widget)
{
    constexpr std::size_t cache_line = 64;
    constexpr std::size_t drawn_bytes = 576;
    for (std::size_t offset = 0; offset < drawn_bytes; offset += cache_line)
        __builtin_prefetch(reinterpret_cast<const char*>(widget) + offset);
}

/// Draws the widgets in order. One that leaves the list while it is drawn lives until it is done.
template <class List>
void visit_each(const List& widgets, const draw_pass& pass)
{
    // Widgets lie apart in memory, and drawing one takes about as long as loading the next but one.
    constexpr std::size_t ahead = 2;
    for (std::size_t index = 0; index < widgets.size(); ++index)
    {
        if (index + ahead < widgets.size())
            prefetch_for_drawing(widgets[index + ahead].get());
        clib::ref<sbase>(widgets[index].get())->visit(pass);
    }
}

/// Where `widget` first stands in the list, or the list's end.
template <class List>
auto position_of(List& widgets, const sbase* widget)
{
    return std::ranges::find_if(widgets, [&](const auto& entry) { return entry.get() == widget; });
}

/// Erases the first entry for `widget`; false when there is none.
template <class List>
bool erase_first(List& widgets, const sbase* widget)
{
    const auto position = position_of(widgets, widget);
    if (position == widgets.end())
        return false;
    widgets.erase(position);
    return true;
}

/// Inserts before `position`, or appends when that is beyond the list.
template <class List>
void insert_at(List& widgets, std::size_t position, typename List::value_type widget)
{
    widgets.insert(widgets.begin() + std::min(position, widgets.size()), std::move(widget));
}

enum class walk
{
    first_to_last,
    topmost_first,
};

/// The first widget that `accepts`, or null. Widgets that a handler removes meanwhile are not asked.
template <class List, class Accepts>
clib::ref<sbase> offer(const List& widgets, walk order, Accepts accepts)
{
    const widget_list asked(widgets.begin(), widgets.end());
    for (std::size_t step = 0; step < asked.size(); ++step)
    {
        const std::size_t index = order == walk::first_to_last ? step : asked.size() - 1 - step;
        sbase* widget = asked[index].get();
        const bool in_place = index < widgets.size() && widgets[index].get() == widget;
        if ((in_place || position_of(widgets, widget) != widgets.end()) && accepts(*widget))
            return widget;
    }
    return nullptr;
}

template <class List>
clib::ref<sbase> offer_touch(const List& widgets, walk order, touch_list touches)
{
    return offer(widgets, order, [&](sbase& widget) { return widget.on_touch_begin(touches); });
}

template <class List>
clib::ref<sbase> offer_drag(const List& widgets, walk order, sbase* dragged, touch_list touches)
{
    return offer(widgets, order, [&](sbase& widget) { return widget.on_drag_enter(dragged, touches); });
}

} // namespace sui
