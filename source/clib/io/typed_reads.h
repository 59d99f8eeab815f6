// The typed reads of a class that reads raw bytes: each takes a number, in memory (little-endian) order, from the
// class's `read_value<T> () -> T`, which gives the class's default when too few bytes are left. `Long` and `ULong` are
// the widths that the class gives its long kinds. Used by one thread at a time, as the class is.
#pragma once

#include <cstdint>

namespace clib
{

template <class Derived, class Long, class ULong>
class typed_reads
{
public:
    bool read_bool() { return read_uchar() != 0; }
    char read_char() { return read<char>(); }
    std::uint8_t read_uchar() { return read<std::uint8_t>(); }
    std::int16_t read_short() { return read<std::int16_t>(); }
    std::uint16_t read_ushort() { return read<std::uint16_t>(); }
    std::int32_t read_int() { return read<std::int32_t>(); }
    std::uint32_t read_uint() { return read<std::uint32_t>(); }
    Long read_long() { return read<Long>(); }
    ULong read_ulong() { return read<ULong>(); }
    float read_float() { return read<float>(); }
    double read_double() { return read<double>(); }

private:
    template <class T>
    T read()
    {
        return static_cast<Derived&>(*this).template read_value<T>();
    }
};

} // namespace clib
