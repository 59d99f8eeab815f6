// How a touch finds the widgets that stand on the map.
#include "smap/view/map_events.h"
#include "smap/view/smap_view.h"

namespace smap
{
namespace
{

/// Offers a touch to a layer's visible widgets, topmost first, and adds those that take it until there are `most`.
void collect_takers(const map_sbase_array& layer, const sui::srect& in_view, sui::touch_list touches,
                    sui::widget_list& takers, std::size_t most = SIZE_MAX)
{
    // A list of its own that holds references, so a handler that changes the layer doesn't disturb
    // the walk.
    const sui::widget_list asked = layer.get_visible(in_view);
    for (auto widget = asked.rbegin(); widget != asked.rend() && takers.size() < most; ++widget)
    {
        if (layer.contains(widget->get()) && (*widget)->on_touch_begin(touches)) // a handler may remove any of them
            takers.push_back(*widget);
    }
}

void cancel_each(const sui::widget_list& widgets, sui::touch_list touches)
{
    for (const clib::ref<sui::sbase>& widget : widgets)
        widget->on_touch_canel(touches);
}

} // namespace

bool smap_view::on_touch_begin(sui::touch_list touches)
{
    if (!check_touch(touches))
        return false;
    current_item_.forget();
    candidates_.clear();
    choose_event_child(touches);
    call_script_begin(touches);
    return true;
}

void smap_view::choose_event_child(sui::touch_list touches)
{
    sui::widget_list takers;
    // One icon at most takes the touch, and then no other layer is asked.
    collect_takers(icons_, view_rect_, touches, takers, 1);
    if (takers.empty())
    {
        collect_takers(fly_layer_, view_rect_, touches, takers);
        collect_takers(depth_layer_, view_rect_, touches, takers);
    }

    // A sole taker gets the moves and the end. Several wait in `candidates_` without moves, until
    // the script is asked at the end; with no taker the list is empty.
    if (takers.size() == 1)
        current_item_.set(takers.front());
    else
        candidates_ = std::move(takers);
}

bool smap_view::on_touch_move(sui::touch_list touches)
{
    if (call_script_move(touches).value_or(false))
    {
        // Once the script has claimed a move, the items are told that the touch is over for them.
        canel_current_item(touches);
        return true;
    }
    // Read before the move, during which the item's handler may change `current_item_`.
    const bool has_item = static_cast<bool>(current_item_);
    current_item_.move(touches);
    return has_item;
}

bool smap_view::on_touch_end(sui::touch_list touches)
{
    // If an item or the script took the end, the view's own script gets a cancel in place of it.
    if (end_current_item(touches))
        call_script_canel(touches);
    else
        call_script_end(touches);
    return true;
}

bool smap_view::on_touch_canel(sui::touch_list touches)
{
    canel_current_item(touches);
    call_script_canel(touches);
    return true;
}

void smap_view::canel_current_item(sui::touch_list touches)
{
    current_item_.cancel(touches);
    // The member is emptied before the handlers run, so they can't change the list being walked.
    cancel_each(std::exchange(candidates_, {}), touches);
}

bool smap_view::end_current_item(sui::touch_list touches)
{
    const bool item_took_it = current_item_.end(touches);
    const sui::widget_list candidates = std::exchange(candidates_, {});
    const bool script_took_it = !candidates.empty() && script_rich_touch_end(*this, candidates, rich_touch_end_script_);
    // Done even when the script took the touch: the candidates have seen a begin, and get no other
    // close.
    cancel_each(candidates, touches);
    return item_took_it || script_took_it;
}

} // namespace smap
