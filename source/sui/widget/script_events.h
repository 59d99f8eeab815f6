// The events that widgets, effects and the UI manager raise in Lua. GL thread only.
//
// Each calls the function of a dotted name and is true when that returned true. An empty name calls nothing.
#pragma once

#include "sui/widget/geometry.h"

#include <cstdint>
#include <optional>
#include <string_view>

struct lua_State;

namespace sui
{

class sabstract;
class sbase;

/// `widget` is null for the UI manager's global handlers. While another object is the manager's touch-only one, a begin
/// or a move is dropped and an end turns into a cancel.
bool script_touch_begin(touch_list touches, sbase* widget, std::string_view name);
bool script_touch_move(touch_list touches, sbase* widget, std::string_view name);
bool script_touch_end(touch_list touches, sbase* widget, std::string_view name);
bool script_touch_canel(touch_list touches, sbase* widget, std::string_view name);

/// `widget` is the one whose handler it is.
bool script_drag_start(const sbase& widget, const sbase* dragged, std::string_view name);
bool script_drag_canel(const sbase& widget, const sbase* dragged, std::string_view name);
bool script_drag_out(const sbase& widget, const sbase* dragged, std::string_view name);
bool script_drag_end(const sbase& widget, const sbase* dragged, std::string_view name);
bool script_drag_enter(const sbase* dragged, touch_list touches, const sbase& widget, std::string_view name);

bool script_play_end(const sbase& widget, std::string_view name);
bool script_frame_change(std::int32_t frame, const sbase& widget, std::string_view name);
bool script_execute(const sabstract& target, std::string_view name);
bool script_move_effect_end(const sbase& widget, std::string_view name);
bool script_conveyed(const sbase& conveyor, std::string_view name);

/// `type` is the event's word, which the function gets too. `text` is what was inserted or deleted.
bool script_textbox(const sbase& box, std::string_view name, const char* type,
                    std::optional<std::string_view> text = std::nullopt);

/// `target_y` is where the UI manager is going.
bool script_textbox_keyboard_event(const sbase& box, std::string_view name, const char* type, std::int32_t target_y,
                                   std::uint32_t duration);

/// The arrival and the progress of a download. These are true whenever the call succeeded.
bool script_read(sbase* widget, std::string_view name);
bool script_process(std::string_view element, std::uint32_t total, std::uint32_t received, std::string_view name);

/// Pushes a widget's script handle and gives the number of values pushed. The script modules install it.
using widget_pusher = int (*)(lua_State*, sbase*);
void set_widget_pusher(widget_pusher pusher);

} // namespace sui
