/*
 * Paints smooth-edged shapes into pictures whose pixels hold alpha in the top byte. The shape
 * builders return a distance function with a box round it; paint walks that box, turns the
 * distance at each pixel's centre into coverage, and blends the colour in. As a shape is just a
 * function and a box, it can be grown or roughened by wrapping the function, as long as the box
 * still holds the result. The noise is computed from coordinates alone, so the pictures are
 * repeatable.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>

namespace village
{
namespace
{

constexpr int alpha_shift = 24;
constexpr std::uint32_t opaque = 0xff000000;

double alpha_of(std::uint32_t color)
{
    return (color >> alpha_shift) / 255.0;
}

// Colours are not premultiplied, so the new one's share is its part of the resulting alpha.
// Half-transparent paint on an opaque pixel mixes evenly; on an empty pixel its share is 1, and
// the empty pixel's colour does not bleed in.
std::uint32_t over(std::uint32_t below, std::uint32_t above, double coverage)
{
    const double added = alpha_of(above) * coverage;
    const double alpha = added + alpha_of(below) * (1 - added);
    // Returning here also avoids dividing zero by zero when both are transparent.
    if (added <= 0)
        return below;
    // mix has blended the alpha byte too, so it is cleared and replaced by the real alpha.
    return (mix(below, above, added / alpha) & ~opaque) | static_cast<std::uint32_t>(std::lround(alpha * 255))
                                                              << alpha_shift;
}

} // namespace

shape ellipse(point centre, double radius_x, double radius_y)
{
    const auto distance = [=](point at) {
        // Exact for a circle, otherwise an approximation that is right along the shorter axis.
        // With radii 210 and 90, a point one pixel beyond the long end measures just 0.43. Neither
        // radius may be zero.
        return (std::hypot((at.x - centre.x) / radius_x, (at.y - centre.y) / radius_y) - 1) *
               std::min(radius_x, radius_y);
    };
    return {distance, {centre.x - radius_x, centre.y - radius_y}, {centre.x + radius_x, centre.y + radius_y}};
}

shape disc(point centre, double radius)
{
    return ellipse(centre, radius, radius);
}

shape box(double left, double top, double width, double height, double corner_radius)
{
    const auto distance = [=](point at)
    {
        // Both are measured from an inner box, inset by the corner radius. Outside it the
        // hypotenuse rounds the corners; inside, the larger negative value counts. The centre of a
        // 10 by 10 box with radius 2 gives -3 - 2 = -5.
        const double x = std::abs(at.x - left - width / 2) - width / 2 + corner_radius;
        const double y = std::abs(at.y - top - height / 2) - height / 2 + corner_radius;
        return std::hypot(std::max(x, 0.0), std::max(y, 0.0)) + std::min(std::max(x, y), 0.0) - corner_radius;
    };
    return {distance, {left, top}, {left + width, top + height}};
}

shape stroke(point from, point to, double radius)
{
    const point along{to.x - from.x, to.y - from.y};
    const auto distance = [=](point at)
    {
        // Projects the point onto the line, 0 at one end and 1 at the other; clamping the result
        // makes the ends round. The two ends must differ, because the squared length is the
        // divisor.
        const double reach =
            ((at.x - from.x) * along.x + (at.y - from.y) * along.y) / (along.x * along.x + along.y * along.y);
        const double share = std::clamp(reach, 0.0, 1.0);
        return std::hypot(at.x - from.x - along.x * share, at.y - from.y - along.y * share);
    };
    return grown(
        {distance, {std::min(from.x, to.x), std::min(from.y, to.y)}, {std::max(from.x, to.x), std::max(from.y, to.y)}},
        radius);
}

shape polygon(const std::vector<point>& corners)
{
    const auto distance = [corners](point at)
    {
        double farthest = -HUGE_VAL;
        for (point from = corners.back(); const point& to : corners)
        {
            // With y pointing down and the corners clockwise, this is negative on the inner side
            // of an edge. The greatest value over the edges is the distance, so one edge with the
            // point outside is enough. Needs at least one corner.
            const double cross = (at.x - from.x) * (to.y - from.y) - (at.y - from.y) * (to.x - from.x);
            farthest = std::max(farthest, cross / std::hypot(to.x - from.x, to.y - from.y));
            from = to;
        }
        return farthest;
    };
    const auto [left, right] = std::ranges::minmax(corners, {}, &point::x);
    const auto [top, bottom] = std::ranges::minmax(corners, {}, &point::y);
    return {distance, {left.x, top.y}, {right.x, bottom.y}};
}

// A negative margin shrinks the shape.
shape grown(const shape& original, double margin)
{
    return {[distance = original.distance, margin](point at) { return distance(at) - margin; },
            {original.low.x - margin, original.low.y - margin},
            {original.high.x + margin, original.high.y + margin}};
}

std::uint32_t mix(std::uint32_t from, std::uint32_t to, double share)
{
    std::uint32_t mixed = 0;
    for (int shift = 0; shift <= alpha_shift; shift += 8)
    {
        const double channel = std::lerp(from >> shift & 0xff, to >> shift & 0xff, std::clamp(share, 0.0, 1.0));
        mixed |= static_cast<std::uint32_t>(std::lround(channel)) << shift;
    }
    return mixed;
}

double scatter(int first, int second)
{
    // Unsigned arithmetic wraps in a defined way, so negative arguments work too and the result
    // does not depend on the machine.
    std::uint32_t bits = static_cast<std::uint32_t>(first) * 2654435761u + static_cast<std::uint32_t>(second) * 40503u;
    for (int round = 0; round < 3; ++round)
        bits = (bits ^ bits >> 15) * 2654435761u;
    return bits / 4294967296.0;
}

double noise(point place, double size)
{
    // The curve is level at 0 and 1, so neighbouring cells meet without a crease.
    const auto ease = [](double share) { return share * share * (3 - 2 * share); };
    // Rounding down, not towards zero, keeps the cells even across negative coordinates.
    const int column = static_cast<int>(std::floor(place.x / size));
    const int row = static_cast<int>(std::floor(place.y / size));
    const auto along_row = [&](int which)
    { return std::lerp(scatter(column, which), scatter(column + 1, which), ease(place.x / size - column)); };
    return std::lerp(along_row(row), along_row(row + 1), ease(place.y / size - row));
}

void paint(test::picture& canvas, const shape& area, std::uint32_t color, double softness)
{
    // For example, radii of 108 and 14 carry the fade 3.9 times the softness beyond the long end.
    const double margin = 4 * softness; // a flat ellipse fades farther along its length
    // Clamping lets a shape hang over the picture's edge, or miss it altogether.
    const auto within = [](double value, int limit) { return std::clamp(static_cast<int>(value), 0, limit); };
    for (int y = within(area.low.y - margin, canvas.height); y < within(area.high.y + margin, canvas.height); ++y)
    {
        for (int x = within(area.low.x - margin, canvas.width); x < within(area.high.x + margin, canvas.width); ++x)
        {
            // The edge itself gets half coverage; it is full half a softness inside and gone half
            // a softness outside. The softness must be above zero.
            const double coverage = std::clamp(0.5 - area.distance({x + 0.5, y + 0.5}) / softness, 0.0, 1.0);
            canvas.at(x, y) = over(canvas.at(x, y), color, coverage);
        }
    }
}

} // namespace village
