// Sounds, and the WAV files that hold them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace test
{

/// One channel.
using samples = std::vector<std::int16_t>;

constexpr int sample_rate = 44100;

/// A sine wave that swings to `peak` and its negative.
samples tone(double hertz, double seconds, int peak = 8000);

std::string wav(const samples& sound);

} // namespace test
