/*
 * Ties the component's frames to the course of a touch: begin shows the pressed look and picks a
 * child, end and cancel show the released look, and script handlers can step in.
 */
#include "sui/widget/sbutton.h"

namespace sui
{
namespace
{

constexpr std::uint32_t pressed_frame = 1;
constexpr std::uint32_t released_frame = 2;
constexpr std::uint32_t disabled_frame = 3;

} // namespace

sbutton::sbutton() : scomponent(sui_type_button)
{
    set_loop(false);
}

bool sbutton::on_touch_begin(touch_list touches)
{
    if (get_cur_frame() == disabled_frame || !check_touch(touches))
        return false;
    // A handler that returns true replaces the pressed look and the choice of a child. The touch
    // is taken either way.
    if (!call_script_begin(touches).value_or(false))
    {
        frame(pressed_frame);
        pick_event_child(touches);
    }
    return true;
}

bool sbutton::on_touch_move(touch_list touches)
{
    return !check_touch(touches) || call_script_move(touches).value_or(true);
}

bool sbutton::on_touch_end(touch_list touches)
{
    if (get_cur_frame() == disabled_frame)
        return false;
    if (!check_touch(touches))
    {
        // A touch that ends outside counts as cancelled, so the end handler doesn't run.
        on_touch_canel(touches);
        return false;
    }
    // Set before the end handler runs, so a frame chosen there, such as 3, stays.
    frame(released_frame);
    end_current_item(touches);
    return call_script_end(touches).value_or(false);
}

bool sbutton::on_touch_canel(touch_list touches)
{
    frame(released_frame);
    return call_script_canel(touches).value_or(true);
}

} // namespace sui
