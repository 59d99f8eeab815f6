/*
 * Keeps a time of its own, to which each read adds the ticks since the last one, multiplied by the
 * rate.
 */
#include "sui/widget/scaled_clock.h"

#include "clib/time/time_ex.h"

#include <cmath>

namespace sui
{

bool scaled_clock::set_rate(float rate)
{
    // NaN fails this comparison too and is refused.
    if (rate >= 0)
        rate_ = rate;
    return rate >= 0;
}

std::uint32_t scaled_clock::read()
{
    constexpr double period = 0x1p32;
    const std::uint64_t now = clib::time_ex::get_tick();
    if (now != last_tick_)
    {
        // The present rate counts for the whole span since the last read: 100 ticks at 0.5 add 50.
        const double time =
            last_tick_ ? time_ + static_cast<double>(now - *last_tick_) * rate_ : static_cast<double>(now);
        if (std::isfinite(time))
            time_ = std::fmod(time, period);
        last_tick_ = now;
    }
    return static_cast<std::uint32_t>(time_);
}

} // namespace sui
