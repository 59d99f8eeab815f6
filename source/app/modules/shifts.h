// The 32-bit shifts that scripts use on flags and protocol fields, defined for every count.
#pragma once

#include <cstdint>

namespace app
{

/// Only the low eight bits of a count matter, and 32 or more shifts every bit out.
constexpr int shift_distance(std::int64_t count)
{
    const auto distance = static_cast<std::uint8_t>(count);
    return distance < 32 ? distance : 32;
}

template <class Word>
constexpr Word shift_left(Word value, Word count)
{
    return static_cast<Word>(static_cast<std::uint64_t>(value) << shift_distance(count));
}

/// Copies of the sign come in for a signed word, zeros for an unsigned one.
template <class Word>
constexpr Word shift_right(Word value, Word count)
{
    return static_cast<Word>(std::int64_t{value} >> shift_distance(count));
}

} // namespace app
