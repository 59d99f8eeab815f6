/*
 * Takes in event lines without holding up the frames and hands them out one event at a time.
 * `tick` appends what has arrived to a buffer, and `next` consumes complete lines from it. A
 * `wait` line makes `next` return nothing until enough ticks have passed. A line still lacking its
 * newline stays in the buffer for a later tick.
 */
#include "desktop/event_file.h"

#include "desktop/failure.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <utility>

namespace desktop
{

// Standard input is duplicated so that the destructor closes only the copy. `O_NONBLOCK` lets a
// named pipe open before it has a writer.
event_file::event_file(const std::string& path)
    : descriptor_{path == "-" ? dup(STDIN_FILENO) : open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)}
{
    // Opening a directory for reading succeeds, hence the separate test.
    if (std::error_code ignored; descriptor_ < 0 || (path != "-" && std::filesystem::is_directory(path, ignored)))
        throw usage_error{"cannot read events from '" + path + "'"};
}

event_file::~event_file()
{
    close(descriptor_);
}

void event_file::tick()
{
    constexpr std::size_t most_in_one_tick = 16 << 20; // a writer that never pauses must not stop the frames

    // After `wait 2` the first tick leaves 1 and returns; the second reaches 0 and reads on.
    if (intervals_to_wait_ > 0 && --intervals_to_wait_ > 0)
        return;

    arrived_.erase(0, std::exchange(consumed_, 0));
    pollfd request{descriptor_, POLLIN, 0};
    std::array<char, 4096> buffer;
    // A zero timeout only asks whether data is there, which keeps `read` from blocking on standard
    // input.
    while (arrived_.size() < most_in_one_tick && poll(&request, 1, 0) > 0)
    {
        const ssize_t count = read(descriptor_, buffer.data(), buffer.size());
        if (count <= 0)
            break;
        arrived_.append(buffer.data(), static_cast<std::size_t>(count));
    }
}

std::optional<event> event_file::next()
{
    while (intervals_to_wait_ == 0)
    {
        const std::optional<std::string> line = next_line();
        if (!line)
            break;
        if (line->find_first_not_of(" \t") == std::string::npos)
            continue;

        std::optional<event> result = parse_event(*line);
        if (!result)
            throw usage_error{"bad event line '" + *line + "'"};
        if (result->what != event::kind::wait)
            return result;
        // `wait 0` leaves the count at zero, and the loop goes straight on to the next line.
        intervals_to_wait_ = result->number;
    }
    return std::nullopt;
}

std::optional<std::string> event_file::next_line()
{
    const std::size_t end = arrived_.find('\n', consumed_);
    if (end == std::string::npos)
        return std::nullopt;
    std::string line = arrived_.substr(consumed_, end - consumed_);
    consumed_ = end + 1;
    if (line.ends_with('\r'))
        line.pop_back();
    return line;
}

} // namespace desktop
