// Painting with smooth edges. A shape is a function that gives a point's distance from its edge, negative inside.
#pragma once

#include "support/formats/image.h"

#include <functional>

namespace village
{

struct point
{
    double x = 0;
    double y = 0;
};

struct shape
{
    std::function<double(point)> distance;
    point low; ///< the corners of a box round it
    point high;
};

shape ellipse(point centre, double radius_x, double radius_y);
shape disc(point centre, double radius);
shape box(double left, double top, double width, double height, double corner_radius = 0);

/// A line with round ends.
shape stroke(point from, point to, double radius);

/// Convex, with its corners clockwise.
shape polygon(const std::vector<point>& corners);

shape grown(const shape& original, double margin);

/// A colour `share` of the way from one to the other.
std::uint32_t mix(std::uint32_t from, std::uint32_t to, double share);

/// The same number in [0, 1) for the same arguments, on every machine.
double scatter(int first, int second);

/// Smooth hills and valleys in [0, 1), about `size` apart.
double noise(point place, double size);

/// Paints over what is there. The edge fades over `softness` pixels.
void paint(test::picture& canvas, const shape& area, std::uint32_t color, double softness = 1);

} // namespace village
