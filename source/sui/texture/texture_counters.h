// How many textures each owner holds, and about how many bytes they take. Statistics only; GL thread only.
#pragma once

#include <cstdint>

namespace engine
{
class texture;
}

namespace sui
{

inline std::int64_t g_font_tex_size = 0;
inline std::int64_t g_font_tex_count = 0;
inline std::int64_t g_sui_tex_size = 0;
inline std::int64_t g_sui_tex_count = 0;
inline std::int64_t g_ani_tex_size = 0;
inline std::int64_t g_ani_tex_count = 0;
inline std::int64_t g_map_tex_size = 0;
inline std::int64_t g_map_tex_count = 0;

/// What an owner adds to its size when it takes a texture, and subtracts when it lets go.
std::int64_t estimate_texture_bytes(const engine::texture& counted);

} // namespace sui
