// The pictures of what stands and walks in the village.
#pragma once

#include "canvas.h"

namespace village
{

struct figure
{
    test::picture picture;
    point foot; ///< where it touches the ground, in the picture
};

figure house(std::uint32_t roof_color);
figure tree(std::uint32_t leaf_color);
figure well();

/// A stretch of wall, as long as a tile is wide.
figure wall();

/// Facing right. `stride` runs from -1 to 1 as the legs swing; `lift` raises the body.
figure hero(double stride, double lift);

} // namespace village
