// The transformation that changes nothing, for the interfaces that leave room for a cipher or a compressor.
#pragma once

#include "clib/io/bytes.h"

#include <cstring>

namespace clib
{

/// The ranges may overlap. False for null and when `target` is too small.
inline bool copy_into(byte_span source, std::span<std::uint8_t> target, std::size_t& size)
{
    if (!source.data() || !target.data() || target.size() < source.size())
        return false;
    std::memmove(target.data(), source.data(), source.size());
    size = source.size();
    return true;
}

} // namespace clib
