// What a drawing pass hands down the widget tree.
#pragma once

#include "sui/widget/geometry.h"

namespace sui
{

/// The parent's origin on the screen, in window units, and everything that it and its ancestors add up to.
struct draw_pass
{
    float x = 0;
    float y = 0;
    float alpha = 1;
    float scale_x = 1;
    float scale_y = 1;
    bool gray = false;
};

} // namespace sui
