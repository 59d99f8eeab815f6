// The typed writes of a class that writes raw bytes: each hands a number's bytes, in memory (little-endian) order, to
// the class's `write_bytes (const void*, std::size_t) -> bool`. `Long` and `ULong` are the widths that the class gives
// its long kinds. Used by one thread at a time, as the class is.
#pragma once

#include <cstdint>

namespace clib
{

template <class Derived, class Long, class ULong>
class typed_writes
{
public:
    /// Each tells whether the whole value was written.
    bool write_bool(bool value) { return write_uchar(value ? 1 : 0); }
    bool write_char(char value) { return write(value); }
    bool write_uchar(std::uint8_t value) { return write(value); }
    bool write_short(std::int16_t value) { return write(value); }
    bool write_ushort(std::uint16_t value) { return write(value); }
    bool write_int(std::int32_t value) { return write(value); }
    bool write_uint(std::uint32_t value) { return write(value); }
    bool write_long(Long value) { return write(value); }
    bool write_ulong(ULong value) { return write(value); }
    bool write_float(float value) { return write(value); }
    bool write_double(double value) { return write(value); }

private:
    template <class T>
    bool write(T value)
    {
        return static_cast<Derived&>(*this).write_bytes(&value, sizeof value);
    }
};

} // namespace clib
