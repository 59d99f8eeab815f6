// Resizing to a size that came from outside, where running out of memory is a result and not an exception.
#pragma once

#include "clib/io/bytes.h"

namespace clib
{

/// On failure `bytes` stays as it was.
inline bool try_resize(byte_vector& bytes, std::uint64_t size)
{
    if (size > bytes.max_size())
        return false;
    try
    {
        bytes.resize(size);
        return true;
    }
    catch (const std::bad_alloc&)
    {
        return false;
    }
}

} // namespace clib
