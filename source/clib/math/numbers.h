// Random values and small arithmetic. Any thread may use them.
#pragma once

#include "clib/memory/containers.h"

#include <cstdint>

namespace clib::math
{

/// A random number between the two bounds, given in either order and both included.
std::int32_t rand(std::int32_t first, std::int32_t second);

/// A random UUID in its 36-character form. Always true.
bool gen_uuid(string& text);

constexpr std::uint32_t d_value(std::uint32_t first, std::uint32_t second)
{
    return first > second ? first - second : second - first;
}

} // namespace clib::math
