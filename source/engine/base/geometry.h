// Points, sizes, rectangles and the transforms between coordinate spaces. Plain values, for any thread.
#pragma once

namespace engine
{

struct point
{
    float x = 0;
    float y = 0;

    bool operator==(const point&) const = default;
};

struct size
{
    float width = 0;
    float height = 0;

    bool operator==(const size&) const = default;
};

struct rect
{
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    bool operator==(const rect&) const = default;
};

/// Whole pixels of the surface, counted from its bottom left corner.
struct pixel_rect
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const pixel_rect&) const = default;
};

/// Takes (x, y) to (a x + c y + tx, b x + d y + ty).
struct affine
{
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    static constexpr affine scaling(float x, float y) { return {x, 0, 0, y, 0, 0}; }

    constexpr point operator()(point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    /// The transform that applies `inner` first and then this one.
    constexpr affine operator*(const affine& inner) const
    {
        const point origin = (*this)({inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                origin.x,
                origin.y};
    }
};

} // namespace engine
