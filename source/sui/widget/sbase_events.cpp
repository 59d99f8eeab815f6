/*
 * Carries touches and drags to the script functions whose names a widget stores per event. The
 * touch helpers return an empty optional when no name is stored, so each caller picks its own
 * default. The play, frame and drag calls hand over the name even when it is empty. A drag is
 * remembered in drag_entered_ and, once an inner widget has it, in inner_drag_target_; later
 * enter, out and end calls follow that link inwards.
 */
#include "sui/widget/sbase.h"
#include "sui/widget/script_events.h"

#include <algorithm>

namespace sui
{
namespace
{

// An empty name gives nullopt rather than false, so a caller can tell a widget without a handler
// from a handler that declined.
std::optional<bool> call_handler(bool (*raise)(touch_list, sbase*, std::string_view), handler event, sbase& widget,
                                 touch_list touches)
{
    const std::string_view name = widget.get_script(event);
    return name.empty() ? std::nullopt : std::optional{raise(touches, &widget, name)};
}

} // namespace

void sbase::set_script(handler event, std::string_view name)
{
    // The table is made at the first set_script. Until then get_script answers with an empty name
    // for each event.
    if (!handlers_)
        handlers_ = std::make_unique<handler_names>();
    (*handlers_)[event] = name;
    // on_drag_enter turns a drag away before asking any handler unless this flag is set.
    if (event == handler::drag_enter)
        receives_drags_ = true;
}

std::string_view sbase::get_script(handler event) const
{
    return handlers_ ? std::string_view{(*handlers_)[event]} : "";
}

bool sbase::follows_touches() const
{
    return !get_script(handler::touch_move).empty() || !get_script(handler::touch_end).empty();
}

bool sbase::check_touch(touch_list touches) const
{
    // One touch outside the widget fails the whole list, while an empty list passes as long as the
    // widget is shown and receives touches.
    return shown_ && receives_touches_ &&
           std::ranges::all_of(touches, [&](const stouch& touch) { return contain_point(touch.location); });
}

bool sbase::on_touch_begin(touch_list touches)
{
    // Without a begin handler the touch is still taken if a move or end handler is set.
    return check_touch(touches) && call_script_begin(touches).value_or(follows_touches());
}

std::optional<bool> sbase::call_script_begin(touch_list touches)
{
    return call_handler(script_touch_begin, handler::touch_begin, *this, touches);
}

std::optional<bool> sbase::call_script_move(touch_list touches)
{
    return call_handler(script_touch_move, handler::touch_move, *this, touches);
}

std::optional<bool> sbase::call_script_end(touch_list touches)
{
    return call_handler(script_touch_end, handler::touch_end, *this, touches);
}

std::optional<bool> sbase::call_script_canel(touch_list touches)
{
    return call_handler(script_touch_canel, handler::touch_cancel, *this, touches);
}

bool sbase::call_script_play_end()
{
    return script_play_end(*this, get_script(handler::play_end));
}

bool sbase::call_script_frame_change(std::int32_t frame)
{
    return script_frame_change(frame, *this, get_script(handler::frame_change));
}

void sbase::on_drag_start(sbase* dragged)
{
    script_drag_start(*this, dragged, get_script(handler::drag_start));
}

void sbase::on_drag_canel(sbase* dragged)
{
    script_drag_canel(*this, dragged, get_script(handler::drag_cancel));
    drag_entered_ = false;
}

bool sbase::on_drag_enter(sbase* dragged, touch_list touches)
{
    if (!receives_drags_ || !check_touch(touches))
        return false;
    // The widget's own handler is asked only until it accepts. After that, a call with no inner
    // target is answered by the next test, without running the script again.
    if (!drag_entered_ && script_drag_enter(dragged, touches, *this, get_script(handler::drag_enter)))
        return drag_entered_ = true;
    if (drag_entered_ && !inner_drag_target_)
        return true;

    // Two containers that a script has turned inside out can each be the other's target.
    if (std::exchange(passing_drag_, true))
        return false;
    // While the flag is up, a call that comes back round to this widget returns false, which ends
    // the recursion.
    drag_entered_ = pass_drag_on(dragged, touches);
    passing_drag_ = false;
    return drag_entered_;
}

/// Keeps the child that has the drag for as long as it accepts it, and else looks for another.
bool sbase::pass_drag_on(sbase* dragged, touch_list touches)
{
    // The local reference keeps the target alive while its handlers run, even if they clear the
    // member.
    if (const clib::ref<sbase> target = inner_drag_target_; target && drag_entered_)
    {
        if (target->on_drag_enter(dragged, touches))
            return inner_drag_target_ != nullptr; // its handler may have cancelled the drag
        // The link is cleared before the old target hears that the drag has left, and only then is
        // a new one chosen.
        inner_drag_target_.reset();
        target->on_drag_out(dragged);
    }
    inner_drag_target_ = choose_drag_target(dragged, touches);
    return inner_drag_target_ != nullptr;
}

clib::ref<sbase> sbase::choose_drag_target(sbase*, touch_list)
{
    return nullptr;
}

bool sbase::on_drag_out(sbase* dragged)
{
    drag_entered_ = false;
    // An inner target gets the call in place of this widget's own script. With A passing its drag
    // to B, and B to nobody, only B's drag_out handler runs.
    if (const clib::ref<sbase> target = std::move(inner_drag_target_))
        return target->on_drag_out(dragged);
    return script_drag_out(*this, dragged, get_script(handler::drag_out));
}

bool sbase::on_drag_end(sbase* dragged)
{
    drag_entered_ = false;
    if (const clib::ref<sbase> target = std::move(inner_drag_target_))
        return target->on_drag_end(dragged);
    return script_drag_end(*this, dragged, get_script(handler::drag_end));
}

} // namespace sui
