/*
 * Estimates a texture's bytes as width times height times a figure looked up by pixel format.
 */
#include "sui/texture/texture_counters.h"

#include "engine/render/texture.h"

#include <array>

namespace sui
{

std::int64_t estimate_texture_bytes(const engine::texture& counted)
{
    constexpr std::array<double, 16> bytes_per_pixel{4, 3, 1, 1, 1, 2, 2, 1, 0.5, 0.25, 0.5, 1, 1, 1, 1, 2};
    const auto code = static_cast<std::size_t>(counted.get_pixel_format());
    // A code past the table counts as 1, so 256 x 256 gives 65536.
    const double each = code < bytes_per_pixel.size() ? bytes_per_pixel[code] : 1;
    return static_cast<std::int64_t>(each * counted.get_width() * counted.get_height());
}

} // namespace sui
