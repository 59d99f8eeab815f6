// Colours as scripts pass them.
#pragma once

#include "clib/math/saturate.h"

#include <cstdint>

namespace sui
{

/// Scripts that combine bits get signed results, so a negative number wraps round: -1 is opaque white.
constexpr std::uint32_t double_t_uint(double number)
{
    return number < 0 ? 0U - clib::saturate<std::uint32_t>(-number) : clib::saturate<std::uint32_t>(number);
}

} // namespace sui
