/*
 * Turns the events of widgets into calls of Lua functions by name. An event is either a table,
 * filled by a lambda that clib::call_by_name is given, or a few plain arguments; the touch and
 * drag events share helpers that also append the touches. Begins, moves and ends of touches ask
 * the UI manager's gate first, while cancels go straight through, so an end that the gate refuses
 * can still reach the script as a cancel. The keys and type words written here are what handlers
 * see, so respelling one changes the contract with the scripts.
 */
#include "sui/widget/script_events.h"

#include "clib/script/callback.h"
#include "sui/widget/smanager.h"

namespace sui
{
namespace
{

using clib::lua_table;
using enum clib::message_form;

// Null until set_widget_pusher is called; script_read then hands out nil as the handle.
widget_pusher push_widget = nullptr;

// Null becomes 0, the id that handlers get for the manager's global touches and for a drag without
// a widget.
std::int32_t id_of(const sbase* widget)
{
    return widget ? widget->get_pid() : 0;
}

// Numbers the touches from 1, as Lua sequences are, beside the named keys of the same table. Two
// touches fill event[1] and event[2]; an empty list adds nothing.
void append_touches(lua_table& event, touch_list touches)
{
    int index = 0;
    for (const stouch& touch : touches)
    {
        event.set(++index,
                  [&](lua_table& entry)
                  {
                      entry.set("cur_x", touch.location.x).set("cur_y", touch.location.y);
                      entry.set("pre_x", touch.previous_location.x).set("pre_y", touch.previous_location.y);
                      entry.set("vid", touch.id);
                  });
    }
}

bool script_touch_func(touch_list touches, const sbase* widget, std::string_view name, const char* type)
{
    const auto fill = [&](lua_table& event)
    { append_touches(event.set("type", type).set("id", id_of(widget)), touches); };
    return clib::call_by_name(name, error_fed_not_exits_spaced, fill).taken;
}

// The event's id is the widget whose handler runs, and did is the dragged one. The touch list
// defaults to empty, so only a caller that passes one, as script_drag_enter does, gives the
// handler positions.
bool script_drag_func(const sbase& widget, const sbase* dragged, std::string_view name, const char* type,
                      clib::message_form form, touch_list touches = {})
{
    const auto fill = [&](lua_table& event)
    { append_touches(event.set("type", type).set("id", widget.get_pid()).set("did", id_of(dragged)), touches); };
    return clib::call_by_name(name, form, fill).taken;
}

// The widget may be null here: the manager's own handlers pass the same gate.
bool passes_gate(const sbase* widget)
{
    return smanager::get_instance().allows_touch_scripts(widget);
}

} // namespace

bool script_touch_begin(touch_list touches, sbase* widget, std::string_view name)
{
    // A closed gate short-circuits the call, so the caller gets the same false as from a handler
    // that declined.
    return passes_gate(widget) && script_touch_func(touches, widget, name, "begin");
}

bool script_touch_move(touch_list touches, sbase* widget, std::string_view name)
{
    return passes_gate(widget) && script_touch_func(touches, widget, name, "move");
}

bool script_touch_end(touch_list touches, sbase* widget, std::string_view name)
{
    // Tested before the gate, so that an end without a handler does not set off a cancel below.
    if (name.empty())
        return false;
    if (passes_gate(widget))
        return script_touch_func(touches, widget, name, "end");

    // The cancel goes to the object itself rather than to its script, so it can also drop its own
    // touch state. The result is false because no end handler ran.
    if (widget)
        widget->on_touch_canel(touches);
    else
        smanager::get_instance().on_touch_canel(touches);
    return false;
}

bool script_touch_canel(touch_list touches, sbase* widget, std::string_view name)
{
    // Not gated: a handler that saw the begin can still be told that the touch is over after
    // another object has become the touch-only one.
    return script_touch_func(touches, widget, name, "canel");
}

bool script_drag_start(const sbase& widget, const sbase* dragged, std::string_view name)
{
    return script_drag_func(widget, dragged, name, "drag_start", call_and_not_exits_spaced);
}

bool script_drag_canel(const sbase& widget, const sbase* dragged, std::string_view name)
{
    return script_drag_func(widget, dragged, name, "drag_canel", not_exits_spaced);
}

bool script_drag_out(const sbase& widget, const sbase* dragged, std::string_view name)
{
    return script_drag_func(widget, dragged, name, "drag_out", not_exits_spaced);
}

bool script_drag_end(const sbase& widget, const sbase* dragged, std::string_view name)
{
    return script_drag_func(widget, dragged, name, "drag_end", call_and_not_exits_spaced);
}

bool script_drag_enter(const sbase* dragged, touch_list touches, const sbase& widget, std::string_view name)
{
    return script_drag_func(widget, dragged, name, "drag_enter", not_exits_spaced, touches);
}

bool script_play_end(const sbase& widget, std::string_view name)
{
    const auto fill = [&](lua_table& event) { event.set("type", "play_end").set("id", widget.get_pid()); };
    return clib::call_by_name(name, not_exits_spaced, fill).taken;
}

bool script_frame_change(std::int32_t frame, const sbase& widget, std::string_view name)
{
    // This event has no type field, unlike the other table events of a single widget, so a handler
    // shared between events has to tell it by its frame field.
    const auto fill = [&](lua_table& event) { event.set("id", widget.get_pid()).set("frame", frame); };
    return clib::call_by_name(name, plain, fill).taken;
}

bool script_execute(const sabstract& target, std::string_view name)
{
    // The function gets the bare id as its argument, not a table.
    return clib::call_by_name(name, plain, target.get_pid()).taken;
}

bool script_move_effect_end(const sbase& widget, std::string_view name)
{
    const auto fill = [&](lua_table& event) { event.set("type", "move_effect_end").set("id", widget.get_pid()); };
    return clib::call_by_name(name, plain, fill).taken;
}

bool script_conveyed(const sbase& conveyor, std::string_view name)
{
    return clib::call_by_name(name, not_exits_spaced, conveyor.get_pid()).taken;
}

bool script_textbox(const sbase& box, std::string_view name, const char* type, std::optional<std::string_view> text)
{
    // Two calls, so that an event without text passes two arguments and not an empty third one.
    // Text that is present but empty still goes along as an empty string.
    if (text)
        return clib::call_by_name(name, call_and_not_exits_spaced, box.get_pid(), type, *text).taken;
    return clib::call_by_name(name, call_and_not_exits_spaced, box.get_pid(), type).taken;
}

bool script_textbox_keyboard_event(const sbase& box, std::string_view name, const char* type, std::int32_t target_y,
                                   std::uint32_t duration)
{
    const auto fill = [&](lua_table& event)
    { event.set("id", box.get_pid()).set("type", type).set("tary", target_y).set("duration", duration); };
    return clib::call_by_name(name, plain, fill).taken;
}

bool script_read(sbase* widget, std::string_view name)
{
    const auto handle = [&](lua_State* L)
    {
        // The pusher may be missing or push nothing. Nil then takes the place of the handle, so
        // that the field's writer has a value on the stack either way.
        if (!push_widget || push_widget(L, widget) == 0)
            lua_pushnil(L);
    };
    const auto fill = [&](lua_table& event) { event.set("type", "read").set("handle", handle); };
    // Gives succeeded and not taken, so what the handler returns does not matter here.
    return clib::call_by_name(name, call_spaced, fill).succeeded;
}

bool script_process(std::string_view element, std::uint32_t total, std::uint32_t received, std::string_view name)
{
    const auto fill = [&](lua_table& event)
    { event.set("type", "prpcess").set("name", element).set("allsize", total).set("cursize", received); };
    return clib::call_by_name(name, call_spaced, fill).succeeded;
}

// Replaces the earlier pusher; null goes back to nil handles.
void set_widget_pusher(widget_pusher pusher)
{
    push_widget = pusher;
}

} // namespace sui
