// Raw bytes: a borrowed range, an owned block, and the casts to and from text.
#pragma once

#include "clib/memory/containers.h"

#include <cstdint>
#include <span>

namespace clib
{

using byte_span = std::span<const std::uint8_t>;
using byte_vector = vector<std::uint8_t>;

inline byte_span as_bytes(std::string_view text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view as_text(byte_span bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// The text up to its first zero byte, as C code and scripts' strings on the wire see it.
constexpr std::string_view until_zero(std::string_view text)
{
    return text.substr(0, text.find('\0'));
}

} // namespace clib
