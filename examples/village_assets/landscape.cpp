/*
 * Lays out the map: paints its ground as one picture, and lists the scenery with the points where
 * each piece stands. The pond's shape serves both the painting and the test for blocked places, so
 * the shore that is seen is the one that stops the hero. Scenery is not painted into the ground;
 * its places and footprints are data that is_blocked receives from its caller. Scattered details
 * come from repeatable noise.
 */
#include "landscape.h"

#include <algorithm>
#include <cmath>

namespace village
{
namespace
{

// Must equal the width of the picture that wall() paints, or a run of walls shows gaps or
// overlaps.
constexpr int wall_length = 64;

shape pond()
{
    shape water = grown(ellipse({420, 1090}, 210, 90), 12);
    // The noise adds 0 to 24, which can only pull the shore inwards. Growing the ellipse by 12
    // first makes it waver to both sides of the original, and keeps it within the box.
    water.distance = [smooth = water.distance](point at) { return smooth(at) + 24 * noise(at, 70); };
    return water;
}

std::vector<shape> roads()
{
    const std::vector<std::vector<point>> routes{
        {{-20, 800}, {400, 770}, {760, 720}, {1030, 690}, {1400, 700}, {1940, 620}},
        {{700, 545}, {740, 720}},
        {{1030, 690}, {1120, 480}, {1300, 380}, {1500, 325}},
        {{1000, 700}, {980, 950}, {1080, 1300}},
        {{1440, 700}, {1470, 900}},
    };
    std::vector<shape> stretches{ellipse({1010, 680}, 170, 90)};
    for (const std::vector<point>& route : routes)
    {
        for (std::size_t leg = 1; leg < route.size(); ++leg)
            stretches.push_back(stroke(route[leg - 1], route[leg], 32));
    }
    // The old function is copied into the new one before being replaced. Noise of up to 12 narrows
    // a road's half width from 32 to as little as 20, so the box still holds.
    for (shape& stretch : stretches)
        stretch.distance = [smooth = stretch.distance](point at) { return smooth(at) + 12 * noise(at, 22); };
    return stretches;
}

void sow(test::picture& canvas)
{
    constexpr std::uint32_t petals[]{0xfffff8e8, 0xffffd84a, 0xfff590a8};
    for (int seed = 0; seed < 2600; ++seed)
    {
        // Different second arguments give x and y independent values for the same seed.
        const point at{scatter(seed, 1) * map_width, scatter(seed, 2) * map_height};
        for (const double lean : {-3.0, 0.0, 3.0})
            paint(canvas, stroke({at.x + lean / 2, at.y}, {at.x + lean, at.y - 5}, 0.6), 0x703c7a34);
        // A broad noise decides where flowers grow, so they gather in patches instead of spreading
        // evenly.
        if (noise(at, 160) > 0.62)
        {
            paint(canvas, disc({at.x, at.y - 7}, 2.6), petals[seed % 3]);
            paint(canvas, disc({at.x, at.y - 7}, 0.9), 0xffd8901c);
        }
    }
}

std::vector<point> wall_from(point first, int stretches)
{
    std::vector<point> places;
    places.reserve(stretches);
    for (int index = 0; index < stretches; ++index)
        places.push_back({first.x + wall_length * index, first.y});
    return places;
}

std::vector<point> orchard_walls()
{
    std::vector<point> places;
    // Places are the middles of stretches, so the front runs cover x 1148 to 1404 and 1532 to
    // 1788. The gap of 128 between them lets the road to (1470, 900) through; the back run spans
    // 1148 to 1788 unbroken.
    for (const std::vector<point>& run :
         {wall_from({1180, 830}, 4), wall_from({1564, 830}, 4), wall_from({1180, 1130}, 10)})
        places.insert(places.end(), run.begin(), run.end());
    return places;
}

} // namespace

std::vector<scenery> village_scenery()
{
    return {
        {house(0xffc8584a), {{700, 540}, {1500, 310}}, 92, 56},
        {house(0xff5580b0), {{1330, 625}, {330, 690}}, 92, 56},
        {well(), {{1030, 670}}, 36, 20},
        {tree(0xff58a84c),
         {{500, 560},
          {920, 500},
          {860, 930},
          {160, 930},
          {700, 1180},
          {1750, 520},
          {1240, 260},
          {220, 380},
          {620, 240},
          {1820, 1210}},
         14,
         10},
        {tree(0xff8cb840), {{1010, 300}, {400, 200}, {1720, 240}, {100, 560}, {830, 1130}}, 14, 10},
        {tree(0xfff0a0b8), {{1250, 960}, {1380, 1060}, {1590, 990}, {1720, 1070}}, 14, 10},
        {wall(), orchard_walls(), wall_length / 2.0, 16},
    };
}

test::picture ground()
{
    test::picture canvas{map_width, map_height};
    for (int y = 0; y < map_height; ++y)
    {
        for (int x = 0; x < map_width; ++x)
            canvas.at(x, y) =
                mix(0xff6cb058, 0xff9ccb68, 0.7 * noise({1.0 * x, 1.6 * y}, 240) + 0.3 * noise({1.0 * x, 1.6 * y}, 48));
    }
    sow(canvas);

    // All the verges come before any road surface; otherwise one road's verge would cut across
    // another where they meet.
    for (const shape& road : roads())
        paint(canvas, grown(road, 4), 0xffb8a468, 4);
    for (const shape& road : roads())
        paint(canvas, road, 0xffe2c98e, 3);

    paint(canvas, grown(pond(), 12), 0xffdcd09a, 4);
    paint(canvas, pond(), 0xff74c4d8, 2);
    // The deeper water fades in between about 10 and 34 units inside the shore.
    paint(canvas, grown(pond(), -22), 0xff4ea4cc, 24);
    for (const point& pad : {point{330, 1070}, {362, 1092}, {510, 1110}})
        paint(canvas, ellipse(pad, 14, 7), 0xff58a84c);
    return canvas;
}

bool is_blocked(point place, const std::vector<scenery>& standing)
{
    constexpr double elbow_room = 8;
    const auto takes_it_up = [&](const scenery& kind)
    {
        return std::ranges::any_of(kind.places,
                                   [&](const point& foot)
                                   {
                                       // The footprint lies behind the foot, towards smaller y,
                                       // with elbow room on all sides. The well at (1030, 670),
                                       // with half width 36 and depth 20, blocks x 986 to 1074 and
                                       // y 642 to 678.
                                       return std::abs(place.x - foot.x) <= kind.half_width + elbow_room &&
                                              place.y <= foot.y + elbow_room &&
                                              place.y >= foot.y - kind.depth - elbow_room;
                                   });
    };
    return pond().distance(place) < elbow_room || std::ranges::any_of(standing, takes_it_up);
}

} // namespace village
