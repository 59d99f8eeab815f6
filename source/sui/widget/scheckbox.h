// The check box: a component that steps to its next frame at every tap. GL thread only.
#pragma once

#include "sui/widget/scomponent.h"

namespace sui
{

class scheckbox final : public scomponent
{
public:
    scheckbox();

    bool on_touch_begin(touch_list touches) override;
    bool on_touch_end(touch_list touches) override;
};

} // namespace sui
