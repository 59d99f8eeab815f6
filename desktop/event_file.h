// The file, pipe or standard input from which event lines arrive while the game runs. It never blocks.
#pragma once

#include "desktop/event.h"

#include <cstddef>
#include <optional>
#include <string>

namespace desktop
{

class event_file
{
public:
    /// "-" is standard input. Throws `usage_error`.
    explicit event_file(const std::string& path);
    event_file(const event_file&) = delete;
    event_file& operator=(const event_file&) = delete;
    ~event_file();

    /// Call once in every frame interval, before `next`: it counts down a wait and takes in what has arrived.
    void tick();

    /// The next complete line's event, unless a wait holds it back. Throws `usage_error` for a bad line.
    std::optional<event> next();

private:
    std::optional<std::string> next_line();

    int descriptor_;
    std::string arrived_;
    std::size_t consumed_ = 0;
    int intervals_to_wait_ = 0;
};

} // namespace desktop
