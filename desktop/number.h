// Numbers in arguments and event lines.
#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace desktop
{

/// Nothing unless all of `text` is a number from `least` to `most`.
template <class Number>
std::optional<Number> parse_number(std::string_view text, Number least, Number most)
{
    Number value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error == std::errc{} && stop == end && value >= least && value <= most)
        return value;
    return std::nullopt;
}

} // namespace desktop
