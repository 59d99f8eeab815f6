/*
 * Turns one line of text into an `event`, or into nothing if the line is malformed. Text input is
 * recognised first, on the raw line, because splitting would lose its spaces. Everything else is
 * split into words and matched as `enter`, as a touch, or against a table of fixed forms with an
 * optional number.
 */
#include "desktop/event.h"

#include "desktop/number.h"

#include <algorithm>
#include <array>
#include <limits>
#include <sstream>
#include <vector>

namespace desktop
{
namespace
{

using enum event::kind;
using words = std::vector<std::string>;

constexpr int most = std::numeric_limits<int>::max();
constexpr float farthest = std::numeric_limits<float>::max();

/// A line of fixed words, and the range of the number that follows them, if one does.
struct form
{
    words start;
    event::kind what;
    // Without a range the line must end after its fixed words.
    std::optional<std::pair<int, int>> range{};
};

const std::array forms{form{{"key", "back"}, back_key},
                       form{{"key", "menu"}, menu_key},
                       form{{"backspace"}, backspace},
                       form{{"keyboard", "show"}, keyboard_show, {{0, most}}},
                       form{{"keyboard", "hide"}, keyboard_hide},
                       form{{"background"}, background},
                       form{{"foreground"}, foreground},
                       form{{"lose-context"}, lose_context},
                       form{{"network"}, network, {{-1, 1}}},
                       form{{"wait"}, wait, {{0, most}}},
                       form{{"quit"}, quit}};

words split(std::string_view line)
{
    std::istringstream stream{std::string{line}};
    words result;
    for (std::string word; stream >> word;)
        result.push_back(word);
    return result;
}

// Expects exactly five words, which `parse_event` has checked.
std::optional<event> parse_touch(const words& line)
{
    // The order must be that of `touch_phase`, because the position found is cast to it: `up` is
    // at index 2, as in the enumeration.
    constexpr std::array<std::string_view, 4> phases{"down", "move", "up", "cancel"};
    const auto phase = std::ranges::find(phases, line[1]);
    const auto id = parse_number(line[2], 0, most);
    // `from_chars` also reads `inf` and `nan`. The finite bounds refuse both: infinity lies beyond
    // them, and NaN fails the range comparisons.
    const auto x = parse_number(line[3], -farthest, farthest);
    const auto y = parse_number(line[4], -farthest, farthest);
    if (phase == phases.end() || !id || !x || !y)
        return std::nullopt;
    return event{touch, *id, static_cast<touch_phase>(phase - phases.begin()), *x, *y};
}

std::optional<event> parse_form(const words& line, const form& form)
{
    // The size is compared first, since `std::equal` reads as many words from the line as the form
    // has. `keyboard show 300` fits with 3 = 2 + 1 words, which also makes the last word the
    // number.
    if (line.size() != form.start.size() + (form.range ? 1 : 0) ||
        !std::equal(form.start.begin(), form.start.end(), line.begin()))
        return std::nullopt;
    // A form without a number gets 0, so that an empty result always means a bad number.
    const auto number = form.range ? parse_number(line.back(), form.range->first, form.range->second) : 0;
    return number ? std::optional{event{form.what, *number}} : std::nullopt;
}

} // namespace

std::optional<event> parse_event(std::string_view line)
{
    // Only the prefix and its one space are cut off; further spaces belong to the text. A bare
    // `text` without the space matches nothing below and is a bad line.
    if (constexpr std::string_view prefix = "text "; line.starts_with(prefix))
        return event{.what = text, .text = std::string{line.substr(prefix.size())}};

    const words parts = split(line);
    if (parts == words{"enter"})
        return event{.what = text, .text = "\n"};
    if (parts.size() == 5 && parts[0] == "touch")
        return parse_touch(parts);
    for (const form& form : forms)
    {
        if (auto event = parse_form(parts, form))
            return event;
    }
    return std::nullopt;
}

} // namespace desktop
