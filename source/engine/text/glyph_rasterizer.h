// Draws characters in the device's fonts. GL thread only.
#pragma once

#include "engine/image/image.h"

#include <optional>

namespace engine
{

/// The coverage of one character as an alpha-only image: as wide as its advance and as high as a line, with the same
/// baseline for every character of a font and size. An unknown font name means a sans font, and a character that the
/// font lacks is taken from another. Nothing when no font has it, or it takes no room.
std::optional<image> rasterize_glyph(char32_t character, std::string_view font_name, int pixel_size);

} // namespace engine
