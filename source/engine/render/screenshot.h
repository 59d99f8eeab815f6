// Saves the picture. GL thread only.
#pragma once

#include <string>

namespace engine
{

enum class screenshot_format
{
    png,
    jpeg,
};

/// Writes the last frame drawn to a full path. A failure leaves no file.
bool save_screenshot(const std::string& path, screenshot_format format);

} // namespace engine
