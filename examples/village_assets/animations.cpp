/*
 * Builds two looping animations as the bytes of their files: the hero standing and walking, and a
 * ring that spreads and fades. Each frame's number is turned into a pose or a radius, which is
 * then painted as a picture.
 */
#include "assets.h"
#include "figures.h"
#include "support/formats/animation.h"

#include <cmath>
#include <numbers>

namespace village
{
namespace
{

// The states that logic/hero.sd asks for.
constexpr int standing = 0;
constexpr int walking = 1;

// One full sine wave over the loop. With 8 frames it gives 0, 0.71, 1, 0.71, 0 and then the
// negatives; frame 8 would equal frame 0, so the loop closes without a doubled picture.
double swing(int frame, int frame_count)
{
    return std::sin(2 * std::numbers::pi * frame / frame_count);
}

} // namespace

std::string hero_animation()
{
    constexpr int breath_frames = 4;
    constexpr int step_frames = 8;
    const point foot = hero(0, 0).foot;

    test::ani::file file{.anchor_x = static_cast<int>(foot.x), .anchor_y = static_cast<int>(foot.y)};
    file.states = {{standing, 280}, {walking, 70}};
    for (int frame = 0; frame < breath_frames; ++frame)
        file.states[standing].frames.push_back({{file.add(hero(0, 0.6 * swing(frame, breath_frames)).picture)}});
    for (int frame = 0; frame < step_frames; ++frame)
    {
        const double stride = swing(frame, step_frames);
        // The body is highest as the legs pass each other: a stride of 0 lifts it by 2, and a
        // stride of 1 or -1 by 0.
        file.states[walking].frames.push_back({{file.add(hero(stride, 2 - 2 * std::abs(stride)).picture)}});
    }
    return file.bytes();
}

std::string marker_animation()
{
    constexpr int frame_count = 8;
    constexpr point centre{32, 16};

    std::vector<test::picture> frames(frame_count, {64, 32});
    for (int frame = 0; frame < frame_count; ++frame)
    {
        // The last frame has radii of 27.5 and 13.75, which still fit round the centre of a 64 by
        // 32 picture.
        const double radius = 10 + 2.5 * frame;
        shape ring = ellipse(centre, radius, radius / 2);
        // Turns the filled ellipse into a band reaching one unit to either side of its edge.
        ring.distance = [filled = ring.distance](point at) { return std::abs(filled(at)) - 1; };
        paint(frames[frame], ring, mix(0xffffffff, 0x00ffffff, static_cast<double>(frame) / frame_count));
    }

    test::ani::file file = test::ani::flip_book(frames, 70);
    file.anchor_x = static_cast<int>(centre.x);
    file.anchor_y = static_cast<int>(centre.y);
    return file.bytes();
}

} // namespace village
