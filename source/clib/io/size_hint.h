// What may be set aside for bytes that a peer has announced and not yet sent. Any thread.
#pragma once

#include <cstddef>

namespace clib
{

/// What a peer announces is only a hint: no more than this is set aside before the bytes have come.
constexpr std::size_t largest_reservation = 16 << 20;

} // namespace clib
