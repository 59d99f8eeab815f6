/*
 * Draws the village's houses, trees, well, wall and hero, each into a picture of its own, and
 * returns it with the point where it meets the ground. Later paint covers earlier paint, so the
 * order of calls is the order of depth: the shadow first, then the far parts, then the near ones.
 * Coordinates are pixels of that picture with y pointing down, and they are tuned to one another,
 * so moving one part usually means moving its neighbours and the foot.
 */
#include "figures.h"

namespace village
{
namespace
{

constexpr std::uint32_t shadow = 0x48102818;
constexpr std::uint32_t timber = 0xff6b4630;
constexpr std::uint32_t plaster = 0xfff6ead0;
constexpr std::uint32_t stone = 0xffb4b0a6;
constexpr std::uint32_t mortar = 0xff77736c;

// Alpha is mixed as well, towards an opaque tone, so a translucent colour would become more solid.
std::uint32_t darker(std::uint32_t color, double share)
{
    return mix(color, 0xff14202a, share);
}

std::uint32_t lighter(std::uint32_t color, double share)
{
    return mix(color, 0xfffff6c8, share);
}

void outlined(test::picture& canvas, const shape& area, std::uint32_t color)
{
    // The rim is a larger, darker copy underneath, and it reaches 1.3 pixels beyond the shape.
    paint(canvas, grown(area, 1.3), darker(color, 0.55));
    paint(canvas, area, color);
}

void window(test::picture& canvas, double left, double top)
{
    paint(canvas, box(left, top, 32, 30, 3), timber);
    for (const double x : {3.0, 17.0})
    {
        for (const double y : {3.0, 16.0})
            paint(canvas, box(left + x, top + y, 12, 11), y < 10 ? 0xffffe9a0 : 0xffffd070);
    }
    outlined(canvas, box(left - 2, top + 32, 36, 6, 2), 0xff9a6a44);
    for (int flower = 0; flower < 5; ++flower)
        paint(canvas, disc({left + 2 + 7 * flower, top + 30}, 3.2), flower % 2 ? 0xff58a04a : 0xffee6a80);
}

void stones(test::picture& canvas, double left, double top, int columns, int rows)
{
    constexpr double width = 16;
    constexpr double height = 10;
    paint(canvas, box(left, top, width * columns, height * rows), mortar);
    for (int row = 0; row < rows; ++row)
    {
        // Odd rows are shifted by half a stone and start one column early to fill the gap on the
        // left. In a wall of 4 columns, row 1 begins with a stone from -8 to 8, cut to 0 to 8, and
        // ends with one from 56 to 72, cut to 56 to 64.
        for (int column = -(row % 2); column < columns; ++column)
        {
            const double start = std::max(left, left + width * (column + row % 2 * 0.5));
            const double end = std::min(left + width * columns, left + width * (column + 1 + row % 2 * 0.5));
            // Trimming 0.6 from each side leaves 1.2 pixels of mortar between stones. The shade
            // depends on column and row alone, so each wall repeats it.
            paint(canvas, box(start + 0.6, top + height * row + 0.6, end - start - 1.2, height - 1.2, 2.5),
                  darker(stone, 0.2 * scatter(column, row)));
        }
    }
}

} // namespace

figure house(std::uint32_t roof_color)
{
    test::picture canvas{240, 216};
    paint(canvas, ellipse({124, 194}, 108, 14), shadow, 7);
    outlined(canvas, box(32, 96, 176, 100), plaster);
    stones(canvas, 32, 186, 11, 1);
    for (const double x : {32.0, 92.0, 142.0, 202.0})
        paint(canvas, box(x, 96, 6, 90), timber);
    window(canvas, 49, 130);
    window(canvas, 159, 130);
    outlined(canvas, box(104, 136, 32, 59, 5), 0xff9a6038);
    paint(canvas, disc({129, 168}, 2.2), 0xffffd860);
    // The shadow under the eaves goes on before the roof, which then covers its upper part.
    paint(canvas, box(32, 108, 176, 12), shadow, 6);

    constexpr int courses = 6;
    // Laid from the eaves upwards, so that each course overlaps the one below by a pixel: they are
    // 15 high but 14 apart. A course's lower corners have the inset of the next course's upper
    // ones, which keeps the slope straight.
    for (int course = courses - 1; course >= 0; --course)
    {
        const double top = 28 + 14 * course;
        const double inset = 44 - 5.5 * course;
        const shape row =
            polygon({{inset, top}, {240 - inset, top}, {245.5 - inset, top + 15}, {inset - 5.5, top + 15}});
        outlined(canvas, row, lighter(roof_color, 0.04 * (courses - course)));
        // Joints are 18 pixels apart and move by 9 in odd courses. The limit of 20 keeps the last
        // one inside the row even when shifted.
        for (int tile = 0; inset + 18 * tile + 20 < 240 - inset; ++tile)
            paint(canvas, box(inset + 18 * tile + 6 + course % 2 * 9, top + 3, 1.2, 11), darker(roof_color, 0.2));
    }
    stones(canvas, 164, 12, 1, 3);
    outlined(canvas, box(161, 8, 22, 5, 1), stone);
    // The middle of the front wall, at its bottom edge: 32 + 176 / 2 and 96 + 100.
    return {canvas, {120, 196}};
}

figure tree(std::uint32_t leaf_color)
{
    test::picture canvas{136, 168};
    paint(canvas, ellipse({70, 152}, 46, 10), shadow, 6);
    outlined(canvas, polygon({{61, 90}, {75, 90}, {79, 153}, {57, 153}}), 0xff87593a);

    const std::pair<point, double> clumps[]{
        {{68, 40}, 34}, {{38, 66}, 30}, {{98, 66}, 30}, {{52, 88}, 27}, {{85, 88}, 27}};
    // All the rims go down before any leaves, so the outline runs round the whole crown and not
    // between the clumps.
    for (const auto& [centre, radius] : clumps)
        paint(canvas, disc(centre, radius + 1.5), darker(leaf_color, 0.55));
    for (const auto& [centre, radius] : clumps)
    {
        paint(canvas, disc(centre, radius), darker(leaf_color, 0.2));
        // Moved up and left by less than the 5 pixels taken off the radius, so a darker edge
        // remains all round, widest at the lower right.
        paint(canvas, disc({centre.x - 2, centre.y - 4}, radius - 5), leaf_color);
        paint(canvas, ellipse({centre.x - 8, centre.y - 12}, radius * 0.42, radius * 0.3), lighter(leaf_color, 0.25),
              4);
    }
    return {canvas, {68, 152}};
}

figure well()
{
    test::picture canvas{104, 120};
    paint(canvas, ellipse({54, 106}, 44, 9), shadow, 5);
    stones(canvas, 20, 76, 4, 3);
    outlined(canvas, ellipse({52, 76}, 33, 10), lighter(stone, 0.3));
    paint(canvas, ellipse({52, 76}, 25, 6), 0xff2c5a80);
    for (const double x : {22.0, 77.0})
        outlined(canvas, box(x, 30, 5, 46), timber);
    paint(canvas, box(51, 34, 1.5, 20), 0xffe0cfa0);
    // Painted after the rope, to hide its lower end.
    outlined(canvas, box(46, 52, 12, 11, 2), 0xffa87848);
    outlined(canvas, polygon({{26, 10}, {78, 10}, {96, 36}, {8, 36}}), 0xffc8624a);
    return {canvas, {52, 106}};
}

figure wall()
{
    test::picture canvas{64, 48};
    paint(canvas, box(-20, 36, 104, 7), shadow, 5);
    stones(canvas, 0, 10, 4, 3);
    // The cap and the shadow overshoot both sides, so the picture's edge cuts off their ends and
    // neighbouring stretches join without a seam.
    outlined(canvas, box(-4, 3, 72, 7), lighter(stone, 0.35));
    return {canvas, {32, 40}};
}

figure hero(double stride, double lift)
{
    constexpr std::uint32_t tunic = 0xff3f7fd0;
    constexpr std::uint32_t skin = 0xffffd9b0;
    constexpr std::uint32_t trousers = 0xff5a4638;

    test::picture canvas{56, 80};
    paint(canvas, ellipse({28, 73}, 15, 4), shadow, 3);
    // The far arm and leg come first and darker, and the body covers where they join. Each arm
    // swings against the leg on its own side: at stride 1 the near hand is at x 16 while the near
    // foot is at 33.
    outlined(canvas, stroke({29, 42 - lift}, {31 + 9 * stride, 54 - lift}, 2.8), darker(tunic, 0.3));
    // Lift moves the hip but not the foot, which stays at y 70, so the legs stretch as the body
    // rises.
    outlined(canvas, stroke({30, 56 - lift}, {31 - 8 * stride, 70}, 3.4), darker(trousers, 0.3));
    outlined(canvas, stroke({26, 56 - lift}, {25 + 8 * stride, 70}, 3.4), trousers);
    outlined(canvas, box(19, 37 - lift, 18, 23, 6), tunic);
    paint(canvas, box(19, 51 - lift, 18, 3), 0xffe8c060);
    outlined(canvas, stroke({26, 42 - lift}, {25 - 9 * stride, 52 - lift}, 2.8), lighter(tunic, 0.15));
    outlined(canvas, disc({25 - 10 * stride, 55 - lift}, 2.4), skin);
    outlined(canvas, stroke({21, 38 - lift}, {35, 38 - lift}, 2.4), 0xffe05648);

    outlined(canvas, disc({28, 25 - lift}, 12), skin);
    for (const double x : {29.0, 36.0})
        paint(canvas, ellipse({x, 27 - lift}, 1.4, 2.2), 0xff302018);
    paint(canvas, ellipse({25, 31 - lift}, 2.6, 1.6), 0x70ff7868);
    // A lift of 2 puts the tip at y 2, which leaves little more than the rim's width above it.
    outlined(canvas, polygon({{28, 4 - lift}, {50, 20 - lift}, {6, 20 - lift}}), 0xffefcf78);
    return {canvas, {28, 72}};
}

} // namespace village
