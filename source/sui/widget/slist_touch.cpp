// A press belongs to the item under it until it has travelled far enough to drag the list.
#include "sui/widget/child_walk.h"
#include "sui/widget/slist.h"

namespace sui
{

bool slist::on_touch_begin(touch_list touches)
{
    if (!check_touch(touches))
        return false;
    if (call_script_begin(touches).value_or(false))
        return true;
    pick_event_child(touches);
    press(touches);
    // The pick above must come first: choose_event_child offers nothing while the list is moving,
    // so a press that catches a moving list stops it without pressing an item. With the move
    // stopped first, the same press would reach the item.
    interrupt_move();
    return true;
}

bool slist::on_touch_move(touch_list touches)
{
    if (!check_touch(touches))
        return false;

    if (call_script_move(touches).value_or(false))
        canel_current_item(touches);
    else if (get_move() && follow(touches, static_cast<float>(get_move_action_length()), travel_unit::exact))
    {
        // Once the finger has dragged far enough, the item loses the touch for good, and the list
        // takes the step instead.
        canel_current_item(touches);
        prepare_drag_step();
        drag_step();
    }
    else if (!event_child())
        return false;
    else if (event_child().get()->check_touch(touches))
        move_current_item(touches);
    else
    {
        // The finger has slid off the item before dragging the list, so the press passes to
        // whatever item is now under it.
        canel_current_item(touches);
        pick_event_child(touches);
    }
    return true;
}

bool slist::on_touch_end(touch_list touches)
{
    if (!check_touch(touches))
        return on_touch_canel(touches);
    prepare_drag_step();
    release();
    // An item that takes the end keeps the script's end handler from running, and the result is
    // then false.
    return !end_current_item(touches) && call_script_end(touches).value_or(false);
}

bool slist::on_touch_canel(touch_list touches)
{
    prepare_drag_step();
    release();
    call_script_canel(touches);
    canel_current_item(touches);
    return true;
}

void slist::interrupt_move()
{
    // Without this test, move_end would also be reported for a list at rest.
    if (!is_move())
        return;
    stop_move();
    move_end(*this);
}

void slist::prepare_drag_step()
{
    clip_needed_ = false; // the step's layout decides anew
    interrupt_move();
}

clib::ref<sbase> slist::choose_event_child(touch_list touches)
{
    return is_move() ? nullptr : offer_touch(items_, walk::first_to_last, touches);
}

clib::ref<sbase> slist::choose_drag_target(sbase* dragged, touch_list touches)
{
    const clib::ref<sbase> item = offer_drag(items_, walk::topmost_first, dragged, touches);
    return item ? item : scomponent::choose_drag_target(dragged, touches);
}

} // namespace sui
