// The read/write buffer that scripts hold. It is used by one thread at a time.
#pragma once

#include "clib/io/memory_stream.h"
#include "clib/memory/refobject.h"

namespace clib
{

// Gives scripts typed reads and writes by value over one growable block. Writes append at the end,
// while reads advance a separate position from the front. No types are stored, so reads must
// repeat the order and widths of the writes. A read returns the value instead of success, so a
// stored 0 looks the same as a failed read; avaible() tells how much is left.
class sbuff : public smem_stream, public refobject
{
public:
    sbuff() = default;
    explicit sbuff(byte_span bytes) : smem_stream(bytes) {}

    /// A read past the end gives 0.
    bool sread_bool() { return sread_uchar() != 0; }
    std::int8_t sread_char() { return sread<std::int8_t>(); }
    std::uint8_t sread_uchar() { return sread<std::uint8_t>(); }
    std::int16_t sread_short() { return sread<std::int16_t>(); }
    std::uint16_t sread_ushort() { return sread<std::uint16_t>(); }
    std::int32_t sread_int() { return sread<std::int32_t>(); }
    std::uint32_t sread_uint() { return sread<std::uint32_t>(); }
    std::int64_t sread_long() { return sread<std::int64_t>(); }
    std::uint64_t sread_ulong() { return sread<std::uint64_t>(); }
    float sread_float() { return sread<float>(); }
    double sread_double() { return sread<double>(); }

    /// Empty when no whole string is left.
    string sread_string()
    {
        string text;
        // Appends to the empty `text`, which stays empty on failure. If the count exceeds what is
        // left, its two bytes have still been consumed.
        read_string(text);
        return text;
    }

    bool swrite_bool(bool value) { return write_bool(value); }
    bool swrite_char(std::int8_t value) { return write_char(value); }
    bool swrite_uchar(std::uint8_t value) { return write_uchar(value); }
    bool swrite_short(std::int16_t value) { return write_short(value); }
    bool swrite_ushort(std::uint16_t value) { return write_ushort(value); }
    bool swrite_int(std::int32_t value) { return write_int(value); }
    bool swrite_uint(std::uint32_t value) { return write_uint(value); }
    // Goes through write_longlong because write_long takes only 32 bits and would cut the value.
    bool swrite_long(std::int64_t value) { return write_longlong(value); }
    bool swrite_ulong(std::uint64_t value) { return write_ulong(value); }
    bool swrite_float(float value) { return write_float(value); }
    bool swrite_double(double value) { return write_double(value); }
    bool swrite_string(const char* text) { return write_string(text); }

private:
    template <class T>
    T sread()
    {
        // The zero is what a failed read returns: with three bytes left, sread_int gives 0 and the
        // position stays.
        T value{};
        read_number(value);
        return value;
    }
};

} // namespace clib
