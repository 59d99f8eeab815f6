// A download speed, measured over a ring of timed sections. Main thread only.
#pragma once

#include "clib/memory/containers.h"

#include <cstdint>

namespace supdate
{

class speed_statistics
{
public:
    speed_statistics() { reset(); }

    /// Starts afresh with `count` sections of that many milliseconds; nothing when either is 0.
    void set_section_data(std::uint32_t count, std::uint32_t length);

    /// Forgets what was measured.
    void reset();

    void add_bytes(std::uint64_t count) { sections_[current_].bytes += count; }

    /// Bytes a second. It is the readings that move the ring on.
    double calc_speed();

private:
    struct section
    {
        std::uint64_t start = 0;
        std::uint64_t bytes = 0;
        std::uint64_t duration = 0;
    };

    static constexpr std::size_t default_count = 20;

    clib::vector<section> sections_{default_count};
    std::uint32_t section_length_ = 100;
    std::size_t current_ = 0;
};

} // namespace supdate
