// Preloads batches of animation files for scripts. GL thread only.
#pragma once

#include "clib/memory/containers.h"

#include <cstdint>

namespace sui
{

class ani_cache_manager
{
public:
    /// Calls the Lua function `name` with `id` when every file has arrived or failed; never for an empty list.
    static void cache_ani_lst(std::int32_t id, std::string_view name, const clib::list<clib::string>& files);
};

} // namespace sui
