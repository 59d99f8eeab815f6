/*
 * Takes each touch that begins on it, whether or not a script or child wants it, and steps the
 * frame when the touch ends inside.
 */
#include "sui/widget/scheckbox.h"

#include "sui/widget/smanager.h"

namespace sui
{

scheckbox::scheckbox() : scomponent(sui_type_checkbox)
{
    set_loop(false);
}

bool scheckbox::on_touch_begin(touch_list touches)
{
    if (!check_touch(touches))
        return false;
    if (!call_script_begin(touches).value_or(false))
        pick_event_child(touches);
    return true;
}

bool scheckbox::on_touch_end(touch_list touches)
{
    if (!check_touch(touches))
        return on_touch_canel(touches);
    // The step comes before the end handlers, so they see the new frame. If the manager disallows
    // it, the frame stays but the handlers are still called.
    if (smanager::get_instance().allows_touch_scripts(this))
        next_frame();
    end_current_item(touches);
    return call_script_end(touches).value_or(false);
}

} // namespace sui
