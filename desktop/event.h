// What can happen to the device, whether an event line or the window says so.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace desktop
{

/// Numbered as the renderer's touch native takes them.
enum class touch_phase
{
    down,
    move,
    up,
    cancel
};

struct event
{
    enum class kind
    {
        touch,
        back_key,
        menu_key,
        text,
        backspace,
        keyboard_show,
        keyboard_hide,
        background,
        foreground,
        lose_context,
        network,
        wait,
        quit
    };

    kind what;
    int number = 0; ///< a finger's id, the keyboard's height, the network, or the intervals to wait
    touch_phase phase = touch_phase::down;
    float x = 0;
    float y = 0;
    std::string text{};

    bool operator==(const event&) const = default;
};

/// Nothing for a bad line.
std::optional<event> parse_event(std::string_view line);

} // namespace desktop
