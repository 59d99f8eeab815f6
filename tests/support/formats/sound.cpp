/*
 * Makes sine tones as 16-bit samples and wraps samples in a WAV file.
 */
#include "support/formats/sound.h"

#include "support/formats/bytes.h"

#include <cmath>
#include <numbers>

namespace test
{

// Half a second gives 22050 samples; a fraction of a sample rounds up. `peak` must fit in 16 bits,
// since the cast does not clamp.
samples tone(double hertz, double seconds, int peak)
{
    samples sound;
    for (int index = 0; index < seconds * sample_rate; ++index)
        sound.push_back(static_cast<std::int16_t>(peak * std::sin(2 * std::numbers::pi * hertz * index / sample_rate)));
    return sound;
}

std::string wav(const samples& sound)
{
    constexpr int pcm = 1;
    constexpr int channels = 1;
    constexpr int sample_size = 2;

    // The length counts the body alone. For 100 samples, data says 200 and RIFF 236.
    const auto chunk = [](const char* name, const std::string& body) { return name + u32(std::ssize(body)) + body; };
    std::string data;
    for (const std::int16_t sample : sound)
        data += u16(sample);
    const std::string format = u16(pcm) + u16(channels) + u32(sample_rate) + u32(sample_rate * sample_size) +
                               u16(sample_size) + u16(sample_size * 8);
    return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", data));
}

} // namespace test
