// Colours, and how they are blended with what is already drawn. Plain values, for any thread.
#pragma once

#include "clib/math/saturate.h"

#include <cstdint>

namespace engine
{

struct color
{
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    /// From 0xAARRGGBB.
    static constexpr color from_argb(std::uint32_t argb)
    {
        return {static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8),
                static_cast<std::uint8_t>(argb), static_cast<std::uint8_t>(argb >> 24)};
    }

    /// The alpha alone multiplied by `factor`.
    constexpr color faded(float factor) const { return {r, g, b, times(a, factor)}; }

    /// All four channels multiplied by `factor`.
    constexpr color scaled(float factor) const
    {
        return {times(r, factor), times(g, factor), times(b, factor), times(a, factor)};
    }

    bool operator==(const color&) const = default;

private:
    static constexpr std::uint8_t times(std::uint8_t channel, float factor)
    {
        return clib::saturate<std::uint8_t>(static_cast<float>(channel) * factor);
    }
};

/// Two blend factors, by the numbers that OpenGL gives them.
struct blend_func
{
    static constexpr std::uint32_t one = 1;
    static constexpr std::uint32_t source_alpha = 0x302;
    static constexpr std::uint32_t one_minus_source_alpha = 0x303;

    std::uint32_t source = one;
    std::uint32_t destination = one_minus_source_alpha;

    bool operator==(const blend_func&) const = default;
};

/// For colours that are already multiplied by their alpha.
constexpr blend_func blend_premultiplied{blend_func::one, blend_func::one_minus_source_alpha};
constexpr blend_func blend_straight{blend_func::source_alpha, blend_func::one_minus_source_alpha};

} // namespace engine
