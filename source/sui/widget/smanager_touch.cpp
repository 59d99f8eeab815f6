// Any handler can end the drag or start another, so what is needed after a call is taken out of `drag_` before it.
#include "clib/math/saturate.h"
#include "sui/widget/child_walk.h"
#include "sui/widget/script_events.h"
#include "sui/widget/smanager.h"

namespace sui
{
namespace
{

constexpr int touch_priority = 9;

// The distance becomes an integer before it is added. The sum is made in double, which holds the
// sum of two 32-bit integers exactly, so the outer saturate() sees the true result.
std::int32_t moved(std::int32_t coordinate, float distance)
{
    return clib::saturate<std::int32_t>(static_cast<double>(coordinate) + clib::saturate<std::int32_t>(distance));
}

} // namespace

void smanager::init_event()
{
    engine::touch_dispatcher::get_instance().add_delegate(*this, touch_priority);
}

void smanager::on_touches(engine::touch_phase phase, touch_list touches)
{
    switch (phase)
    {
    case engine::touch_phase::began:
        on_touch_begin(touches);
        break;
    case engine::touch_phase::moved:
        on_touch_move(touches);
        break;
    case engine::touch_phase::ended:
        on_touch_end(touches);
        break;
    case engine::touch_phase::cancelled:
        on_touch_canel(touches);
        break;
    }
}

template <class Accepts>
clib::ref<sbase> smanager::offer_to_shown(Accepts accepts) const
{
    clib::ref<sbase> widget = offer(top_list_, walk::topmost_first, accepts);
    return widget ? widget : offer(normal_list_, walk::topmost_first, accepts);
}

bool smanager::on_touch_begin(touch_list touches)
{
    // While `draw_only_` is set, the press reaches neither the lists nor the global script, and it
    // counts as taken even if that widget refuses it.
    if (const clib::ref<sbase> alone = draw_only_)
    {
        if (alone->on_touch_begin(touches))
            current_item_.set(alone);
        return true;
    }
    if (script_touch_begin(touches, nullptr, global_handlers_[handler::touch_begin]))
    {
        send_canel(touches);
        return true;
    }

    const clib::ref<sbase> taker = offer_to_shown([&](sbase& widget) { return widget.on_touch_begin(touches); });
    if (taker)
        current_item_.set(taker);
    return taker != nullptr;
}

bool smanager::on_touch_move(touch_list touches)
{
    if (drag_.item)
    {
        cancel_touch_for_drag(touches);
        drag_item_move(touches);
        return true;
    }
    if (script_touch_move(touches, nullptr, global_handlers_[handler::touch_move]))
    {
        send_canel(touches);
        return true;
    }
    return !current_item_ || current_item_.move(touches);
}

bool smanager::on_touch_end(touch_list touches)
{
    // `focus_` is emptied before unfocus() runs, so a focus that is set during the call is not
    // wiped out afterwards.
    if (const clib::ref<sbase> textbox = std::move(focus_))
        textbox->unfocus();

    if (!drag_.item)
    {
        send_end(touches);
        const std::string_view name = global_handlers_[handler::touch_end];
        return name.empty() || script_touch_end(touches, nullptr, name);
    }

    cancel_touch_for_drag(touches);
    // The drag is taken out after the cancel script has run. If `drag_` was emptied by then,
    // `ended` is empty too, and neither a target nor a source is told.
    const drag ended = std::exchange(drag_, {});
    if (ended.target)
        ended.target->on_drag_end(ended.item.get());
    else if (ended.source)
        ended.source->on_drag_canel(ended.item.get());
    put_away(ended);
    return true;
}

bool smanager::on_touch_canel(touch_list touches)
{
    if (!drag_.item)
    {
        send_canel(touches);
        const std::string_view name = global_handlers_[handler::touch_cancel];
        return name.empty() || script_touch_canel(touches, nullptr, name);
    }

    const drag ended = std::exchange(drag_, {});
    // Unlike a drop, which is told to the target or else to the source, a cancel is told to both.
    if (ended.target)
        ended.target->on_drag_out(ended.item.get());
    if (ended.source)
        ended.source->on_drag_canel(ended.item.get());
    put_away(ended);
    return true;
}

void smanager::set_event_script(const char* begin, const char* move, const char* cancel, const char* end)
{
    for (const auto& [event, name] : {std::pair{handler::touch_begin, begin},
                                      {handler::touch_move, move},
                                      {handler::touch_cancel, cancel},
                                      {handler::touch_end, end}})
    {
        if (name)
            global_handlers_[event] = name;
    }
}

void smanager::set_script_touch_only(sabstract* object)
{
    // The reference comes first because the list may hold the last one, which the clearing drops.
    // Clearing before adding keeps an object from standing in the list twice, and moves it to the
    // back.
    if (const clib::ref<sabstract> held = object)
    {
        clear_script_touch_only(object);
        touch_only_.push_back(held);
    }
}

void smanager::clear_script_touch_only(sabstract* object)
{
    std::erase(touch_only_, object);
}

bool smanager::allows_touch_scripts(const sbase* widget) const
{
    // A null widget stands for the manager itself, as in the global script calls above.
    const sabstract* only = get_script_touch_only();
    return !only || (widget ? only == widget : only == this);
}

bool smanager::drag_start(sbase* item, sbase* source)
{
    if (!item)
        return false;
    // `drag_` holds the new drag by the time put_away() compares the two. The old target is
    // carried over, so the next move asks it about the new item and tells it that the item is out
    // if it refuses. The empty finger makes that move start measuring afresh.
    put_away(std::exchange(drag_, {item, source, drag_.target, {}}));
    if (!source)
        item->show();
    return true;
}

/// An item without a source was shown for its drag, and is hidden again unless the next drag shows it as well.
void smanager::put_away(const drag& ended) const
{
    if (ended.item && !ended.source && (ended.item != drag_.item || drag_.source))
        ended.item->hide();
}

void smanager::cancel_touch_for_drag(touch_list touches)
{
    send_canel(touches);
    script_touch_canel(touches, nullptr, global_handlers_[handler::touch_cancel]);
}

void smanager::drag_item_move(touch_list touches)
{
    if (!drag_.item || touches.empty())
        return;

    // On the first move of a drag `before` and `now` are the same touch, so the item stays put.
    // Later moves add the difference: a finger that goes from 50 to 57 takes an item at 100 to
    // 107.
    const stouch before = drag_.finger.value_or(touches.front());
    const stouch* now = find_touch(touches, before.id);
    if (!now)
        return;
    drag_.finger = *now;
    drag_.item->set_position(moved(drag_.item->get_x(), now->location.x - before.location.x),
                             moved(drag_.item->get_y(), now->location.y - before.location.y));
    find_drag_target(touches);
}

void smanager::find_drag_target(touch_list touches)
{
    const clib::ref<sbase> item = drag_.item;
    // Once an answer has ended the drag or changed its item, this refuses for the widgets still to
    // be asked, without calling them.
    const auto accepts = [&](sbase& widget) { return drag_.item == item && widget.on_drag_enter(item.get(), touches); };
    if (const clib::ref<sbase> target = drag_.target; target && !accepts(*target))
        cancel_current_drag_item();

    const clib::ref<sbase> winner = offer_to_shown(accepts);
    if (!winner || winner == drag_.target)
        return;
    cancel_current_drag_item();
    if (drag_.item)
        drag_.target = winner;
    else
        winner->on_drag_out(item.get()); // a handler ended the drag that it had just accepted
}

void smanager::cancel_current_drag_item()
{
    // The target is moved out before it is told, so a nested call finds none and does not send
    // on_drag_out() a second time.
    const clib::ref<sbase> item = drag_.item;
    if (const clib::ref<sbase> target = std::move(drag_.target))
        target->on_drag_out(item.get());
}

} // namespace sui
