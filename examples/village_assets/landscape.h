// The lie of the village: its ground, and what stands where. Positions are pixels of the map.
#pragma once

#include "figures.h"

namespace village
{

constexpr int map_width = 1920;
constexpr int map_height = 1280;

/// A kind of thing, and every place where one stands.
struct scenery
{
    figure look;
    std::vector<point> places;

    /// The ground that it takes up, to either side of its foot and behind it.
    double half_width;
    double depth;
};

std::vector<scenery> village_scenery();
test::picture ground();

/// Whether water or scenery keeps the hero from a point.
bool is_blocked(point place, const std::vector<scenery>& standing);

} // namespace village
