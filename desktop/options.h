// The launcher's command line.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace desktop
{

struct options
{
    std::string game_folder;
    std::string data_folder;
    int width = 960;
    int height = 640;
    bool headless = false;
    bool unpaced = false;
    std::optional<std::int64_t> frames;
    std::optional<std::string> events;
    bool help = false;
};

extern const char* const help_text;

/// Reads the arguments that follow the program's name. Throws `usage_error`.
options parse_options(std::span<const std::string_view> arguments);

/// Turns both folders into full paths, choosing and making the data folder where needed. Throws `usage_error`.
void prepare_folders(options& options);

} // namespace desktop
