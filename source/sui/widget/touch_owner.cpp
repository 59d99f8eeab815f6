#include "sui/widget/touch_owner.h"

namespace sui
{

bool touch_owner::move(touch_list touches)
{
    // Two containers that a script has turned inside out can each own the other's touch.
    const clib::ref<sbase> widget = widget_;
    if (!widget || std::exchange(moving_, true))
        return false;
    const bool handled = widget->on_touch_move(touches);
    moving_ = false;
    return handled;
}

bool touch_owner::end(touch_list touches)
{
    const clib::ref<sbase> widget = std::move(widget_);
    return widget && widget->on_touch_end(touches);
}

bool touch_owner::cancel(touch_list touches)
{
    const clib::ref<sbase> widget = std::move(widget_);
    return widget && widget->on_touch_canel(touches);
}

} // namespace sui
