// A millisecond clock that scripts can slow down, speed up or stop. GL thread only.
#pragma once

#include <cstdint>
#include <optional>

namespace sui
{

class scaled_clock
{
public:
    /// A negative rate is refused.
    bool set_rate(float rate);
    float get_rate() const { return rate_; }

    /// Starts at the game clock's time, and wraps at 32 bits.
    std::uint32_t read();

private:
    std::optional<std::uint64_t> last_tick_;
    double time_ = 0;
    float rate_ = 1;
};

} // namespace sui
