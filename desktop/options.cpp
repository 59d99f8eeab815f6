/*
 * Turns the command line into options in two steps that must run in this order. `parse_options`
 * looks at the words alone and leaves the disk untouched. `prepare_folders` then checks the game
 * folder, makes the data folder and replaces both paths with canonical ones. Bad input in either
 * step ends in a `usage_error`, whose text names what was wrong.
 */
#include "desktop/options.h"

#include "desktop/failure.h"
#include "desktop/number.h"

#include <boost/crc.hpp>

#include <cstdlib>
#include <filesystem>
#include <limits>

namespace desktop
{

// The events listed here are the ones that `parse_event` accepts, so a new one needs an entry in
// both places.
const char* const help_text =
    R"(usage: fenra GAME_DIR [--data DIR] [--size WxH] [--headless] [--frames N] [--unpaced] [--events FILE]

  GAME_DIR       the package's assets: every file below it, by its relative name
                 (platform/init.sd, logic/e.sd, d.jpg, ...)
  --data DIR     the app's data path, made if missing: the read root, with Documents/ and tmp/ in it
                 (default: a folder for this game under $XDG_DATA_HOME/fenra/)
  --size WxH     surface size in pixels (default: 960x640)
  --headless     no window, no display and no sound card needed; drawing is still real OpenGL ES 2.0
  --frames N     end after N frames, the loading screen's included
  --unpaced      do not wait for the animation interval between frames
  --events FILE  device events, one a line; - is standard input
  --help         print this text

The game is extracted into the data path when it is new or has changed. The log, and the requests that a desktop
cannot serve, go to standard error; Lua's print goes to standard output.

events:
  touch down|move|up|cancel ID X Y     a finger, in surface pixels from the top left
  key back, key menu                   the hardware keys
  text TEXT, backspace, enter          the input method (UTF-8)
  keyboard show HEIGHT, keyboard hide  the soft keyboard
  background, foreground               the activity pauses and stops; starts and resumes
  lose-context                         the GL context is destroyed and a new one made
  network -1|0|1                       the network changes (none, wifi, mobile)
  wait N                               the following lines wait N frame intervals
  quit                                 the window is closed

exit status:
  0  after sapp.quit(), --frames, quit or closing the window
  1  when no GL context or JVM can be had
  2  for a bad argument, a missing game folder or a bad event line
)";

namespace
{

namespace fs = std::filesystem;

constexpr int largest_side = 16384;

// For `960x640` the cross is at 3, which leaves `960` before it and `640` after it. `1x2x3` is
// refused, because `2x3` as a whole is not a number. The options change only when both sides are
// valid.
void parse_size(std::string_view text, options& options)
{
    const std::size_t cross = text.find('x');
    const auto width = parse_number(text.substr(0, cross), 1, largest_side);
    // Without a cross, `npos + 1` would wrap to 0 and the height would be read from the whole
    // text, so that `960` would pass as 960x960.
    const auto height = cross == text.npos ? std::nullopt : parse_number(text.substr(cross + 1), 1, largest_side);
    if (!width || !height)
        throw usage_error{"--size takes WxH in pixels, not '" + std::string{text} + "'"};
    options.width = *width;
    options.height = *height;
}

std::int64_t parse_frames(std::string_view text)
{
    // The type is spelled out because the plain 0 would be deduced as `int` and clash with the
    // upper bound. Zero is accepted, a negative count is not.
    const auto frames = parse_number<std::int64_t>(text, 0, std::numeric_limits<std::int64_t>::max());
    if (!frames)
        throw usage_error{"--frames takes a count, not '" + std::string{text} + "'"};
    return *frames;
}

fs::path data_home()
{
    // A variable that is set but empty counts as unset.
    if (const char* const xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return xdg;
    if (const char* const home = std::getenv("HOME"); home && *home)
        return fs::path{home} / ".local/share";
    throw usage_error{"neither XDG_DATA_HOME nor HOME is set: give --data"};
}

/// Two games in folders of the same name must not share their data.
fs::path default_data_folder(const fs::path& game)
{
    // The checksum covers the whole path and is the same in every run, so a game finds its data
    // again. `/a/game` and `/b/game` both get a folder starting with `game-`, but with different
    // numbers. Moving a game folder therefore gives it a new default data folder.
    boost::crc_32_type crc;
    crc.process_bytes(game.c_str(), game.native().size());
    return data_home() / "fenra" / (game.filename().string() + "-" + std::to_string(crc.checksum()));
}

} // namespace

// Expects the arguments without the program's name. When an option with a value is repeated the
// last one wins, whereas a second game folder is an error.
options parse_options(std::span<const std::string_view> arguments)
{
    options result;
    for (std::size_t index = 0; index < arguments.size(); ++index)
    {
        const std::string argument{arguments[index]};
        // Moves the loop's own index on, so the value is not examined as an argument of its own.
        // That is why `--events -` works although the value starts with a dash. An option at the
        // end of the line, or one followed by an empty string, throws.
        const auto value = [&]
        {
            if (++index == arguments.size() || arguments[index].empty())
                throw usage_error{argument + " needs a value"};
            return arguments[index];
        };

        if (argument == "--data")
            result.data_folder = value();
        else if (argument == "--size")
            parse_size(value(), result);
        else if (argument == "--headless")
            result.headless = true;
        else if (argument == "--frames")
            result.frames = parse_frames(value());
        else if (argument == "--unpaced")
            result.unpaced = true;
        else if (argument == "--events")
            result.events = value();
        else if (argument == "--help")
            result.help = true;
        else if (argument.starts_with('-') || !result.game_folder.empty())
            throw usage_error{"unexpected argument '" + argument + "' (see --help)"};
        else
            result.game_folder = argument;
    }
    // `--help` is valid without a game folder.
    if (result.game_folder.empty() && !result.help)
        throw usage_error{"no game folder is given (see --help)"};
    return result;
}

void prepare_folders(options& options)
{
    std::error_code error;
    // On failure `canonical` returns an empty path, which is no directory either, so the test
    // below catches a missing folder as well as a plain file. Resolving links here gives a game
    // the same default data folder however its path is written.
    const fs::path game = fs::canonical(options.game_folder, error);
    if (!fs::is_directory(game, error))
        throw usage_error{"there is no game folder '" + options.game_folder + "'"};

    const fs::path wanted = options.data_folder.empty() ? default_data_folder(game) : fs::path{options.data_folder};
    for (const char* const folder : {"Documents", "tmp"})
    {
        // Makes missing parents too, and with them the data folder itself. Folders that already
        // exist are no error.
        fs::create_directories(wanted / folder, error);
        if (error)
            throw usage_error{"cannot make the data folder '" + wanted.string() + "': " + error.message()};
    }
    // The path can be resolved only now that the folder exists. With both paths canonical, the
    // comparison also recognises the game folder behind a link or a relative path.
    const fs::path data = fs::canonical(wanted, error);
    if (data == game) // extraction would write each asset over itself
        throw usage_error{"the data folder must not be the game folder"};

    // Assigned last, so that the options keep their old folders if anything above throws.
    options.game_folder = game;
    options.data_folder = data;
}

} // namespace desktop
