// What both element records and painters say about the widget that is built from them.
#pragma once

#include "clib/memory/containers.h"

#include <array>
#include <cstdint>

namespace sui
{

/// The events for which a widget keeps the dotted name of a Lua function.
enum class handler : std::uint8_t
{
    touch_begin,
    touch_move,
    touch_end,
    touch_cancel,
    drag_start,
    drag_cancel,
    drag_enter,
    drag_out,
    drag_end,
    play_end,
    frame_change,
};

/// A name for each event; an empty one means no handler.
class handler_names
{
public:
    static constexpr std::size_t count = static_cast<std::size_t>(handler::frame_change) + 1;

    clib::string& operator[](handler event) { return names_[static_cast<std::size_t>(event)]; }
    const clib::string& operator[](handler event) const { return names_[static_cast<std::size_t>(event)]; }

private:
    std::array<clib::string, count> names_;
};

struct widget_settings
{
    clib::string name;
    handler_names handlers;
    bool receives_touches = false;
    bool receives_drags = false;
};

/// How a component plays its frames.
struct frame_settings
{
    static constexpr std::int32_t endless = -1;
    static constexpr std::int32_t default_interval = 120;

    bool loop = false; ///< starting the component plays the frames
    std::int32_t first_frame = 0;
    bool restart = false; ///< every start goes back to the first frame
    std::int32_t repeat_count = endless;
};

} // namespace sui
