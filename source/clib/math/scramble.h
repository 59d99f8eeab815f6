// Disguises of stored data; neither is a cipher. Any thread may use them.
#pragma once

#include "clib/io/bytes.h"

namespace clib
{

namespace math
{

/// Scrambles or restores `data` in place, a 32-bit word at a time; the last 1 to 3 bytes stay plain. A key under four
/// bytes changes nothing. Always true.
bool nor_process(std::span<std::uint8_t> data, byte_span key);

} // namespace math

/// The place for a cipher. None is applied: both directions copy, and fail only for null or when `target` is too small.
class ssecurity
{
public:
    static bool encrypt(int cipher, byte_span source, std::span<std::uint8_t> target, std::size_t& size, byte_span key);
    static bool decrypt(int cipher, byte_span source, std::span<std::uint8_t> target, std::size_t& size, byte_span key);
};

} // namespace clib
