// The events of animations, raised on the Lua functions that scripts named. GL thread only.
#pragma once

#include "clib/script/callback.h"

#include <cstdint>

namespace sui
{

/// Each gives true when the function returned true.
inline bool script_ani_loop_end(std::string_view name, std::int32_t animation_id, std::uint16_t part_type)
{
    return clib::call_by_name(name, clib::message_form::not_exits_spaced, animation_id, part_type).taken;
}

inline bool script_ani_loaded(std::string_view name, std::int32_t animation_id)
{
    return clib::call_by_name(name, clib::message_form::not_exits_spaced, animation_id, 0).taken;
}

inline bool script_ani_file_cached(std::string_view name, std::int32_t batch_id)
{
    return clib::call_by_name(name, clib::message_form::call_and_not_exits_spaced_error_fed, batch_id).taken;
}

} // namespace sui
