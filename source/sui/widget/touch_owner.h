// The widget that took the current touch, as its container or the UI manager remembers it. GL thread only.
#pragma once

#include "sui/widget/sbase.h"

namespace sui
{

/// It goes on getting the touch's events after it has left its container. Without a widget, every event gives false.
class touch_owner
{
public:
    /// The previous owner is not told.
    void set(clib::ref<sbase> widget) { widget_ = std::move(widget); }
    void forget() { widget_.reset(); }

    sbase* get() const { return widget_.get(); }
    explicit operator bool() const { return widget_ != nullptr; }

    /// Each gives the widget's answer. After an end or a cancel there is no owner.
    bool move(touch_list touches);
    bool end(touch_list touches);
    bool cancel(touch_list touches);

private:
    clib::ref<sbase> widget_;
    bool moving_ = false;
};

} // namespace sui
