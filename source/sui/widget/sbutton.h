// The button: a component whose frames are its looks. GL thread only.
#pragma once

#include "sui/widget/scomponent.h"

namespace sui
{

/// Frame 1 is shown while it is pressed and frame 2 afterwards. While frame 3 is shown, it takes no touch.
class sbutton final : public scomponent
{
public:
    sbutton();

    bool on_touch_begin(touch_list touches) override;
    bool on_touch_move(touch_list touches) override;
    bool on_touch_end(touch_list touches) override;
    bool on_touch_canel(touch_list touches) override;
};

} // namespace sui
