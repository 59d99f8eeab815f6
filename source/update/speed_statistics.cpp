#include "update/speed_statistics.h"

#include "clib/time/time_ex.h"

namespace supdate
{

void speed_statistics::set_section_data(std::uint32_t count, std::uint32_t length)
{
    if (count == 0 || length == 0)
        return;
    sections_.resize(count);
    section_length_ = length;
    reset();
}

void speed_statistics::reset()
{
    sections_.assign(sections_.size(), {});
    current_ = 0;
    sections_[current_].start = clib::time_ex::get_tick();
}

double speed_statistics::calc_speed()
{
    const std::uint64_t now = clib::time_ex::get_tick();
    sections_[current_].duration = now - sections_[current_].start;

    std::uint64_t bytes = 0;
    std::uint64_t duration = 0;
    for (const section& each : sections_)
    {
        bytes += each.bytes;
        duration += each.duration;
    }

    if (sections_[current_].duration >= section_length_)
    {
        current_ = (current_ + 1) % sections_.size();
        sections_[current_] = {.start = now};
    }
    const std::uint64_t bytes_per_second = duration == 0 ? 0 : bytes * 1000 / duration;
    return static_cast<double>(bytes_per_second);
}

} // namespace supdate
