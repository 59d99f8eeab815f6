// The village's UI library, its hero and its sound.
#pragma once

#include <string>

namespace village
{

std::string panel_library();
std::string hero_animation();

/// The ring that shows where the hero is going.
std::string marker_animation();

std::string chime();

} // namespace village
