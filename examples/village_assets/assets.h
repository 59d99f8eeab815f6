// The village's binary files, each as its bytes.
#pragma once

#include <string>

namespace village
{

std::string village_map();
std::string panel_library();
std::string hero_animation();

/// The ring that shows where the hero is going.
std::string marker_animation();

/// A WAV file.
std::string chime();

} // namespace village
