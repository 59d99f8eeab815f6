// Conversion of any floating-point number to an integer; a plain cast is undefined outside the integer's range.
#pragma once

#include <concepts>
#include <limits>

namespace clib
{

/// Truncates toward zero and stops at the limits of `Integer`; NaN gives 0.
template <std::integral Integer>
constexpr Integer saturate(double value)
{
    using limits = std::numeric_limits<Integer>;
    if (value >= static_cast<double>(limits::max()))
        return limits::max();
    if (value <= static_cast<double>(limits::min()))
        return limits::min();
    return value == value ? static_cast<Integer>(value) : 0; // NOLINT(misc-redundant-expression)
}

} // namespace clib
