#include "assets.h"
#include "support/formats/sound.h"

#include <cmath>

namespace village
{

std::string chime()
{
    constexpr double seconds = 1.6;

    // A bell is a few tones that are no multiples of each other, of which the high ones die first.
    test::samples bell;
    for (const auto& [hertz, decay] : {std::pair{660.0, 3.0}, {1330.0, 4.5}, {1825.0, 7.0}})
    {
        const test::samples partial = test::tone(hertz, seconds, 5000);
        bell.resize(partial.size());
        for (std::size_t at = 0; at < bell.size(); ++at)
            bell[at] = static_cast<std::int16_t>(
                bell[at] + partial[at] * std::exp(-decay * static_cast<double>(at) / test::sample_rate));
    }
    return test::wav(bell);
}

} // namespace village
