// The stream interfaces: typed, little-endian reads and writes on top of one virtual byte operation each.
// A stream is used by one thread at a time. Failures are results; nothing is logged or thrown.
#pragma once

#include "clib/io/bytes.h"

#include <bit>
#include <string>

namespace clib
{

static_assert(std::endian::native == std::endian::little, "streams copy numbers as they lie in memory");

class sstream
{
public:
    virtual ~sstream() = default;
};

class sistream : public virtual sstream
{
public:
    /// The number of bytes left to read.
    virtual std::size_t avaible() const { return 0; }

    /// Reads exactly `size` bytes or nothing. A read of no bytes fails.
    virtual bool read_bytes(void* target, std::size_t size) = 0;

    /// Passes over `size` bytes and gives their address; null for none, for too many, and for a stream not in memory.
    virtual const std::uint8_t* get_bytes(std::size_t size) = 0;

    /// The first byte and the next byte to read, for the streams that show them.
    virtual const std::uint8_t* get_data() const { return nullptr; }
    virtual const std::uint8_t* get_current_point() const { return nullptr; }

    virtual std::size_t get_current_offset() const = 0;
    virtual bool skip_point(std::size_t size) = 0;

    /// Goes to `offset + size`, counted from the start.
    virtual bool skip_point(std::size_t offset, std::size_t size) = 0;

    /// A typed read that fails leaves its target as it was.
    bool read_bool(bool& value);
    bool read_char(std::int8_t& value) { return read_number(value); }
    bool read_uchar(std::uint8_t& value) { return read_number(value); }
    bool read_short(std::int16_t& value) { return read_number(value); }
    bool read_ushort(std::uint16_t& value) { return read_number(value); }
    bool read_int(std::int32_t& value) { return read_number(value); }
    bool read_uint(std::uint32_t& value) { return read_number(value); }
    bool read_longlong(std::int64_t& value) { return read_number(value); }
    bool read_ulong(std::uint64_t& value) { return read_number(value); }
    bool read_float(float& value) { return read_number(value); }
    bool read_double(double& value) { return read_number(value); }
    bool read_point(void*& value);

    /// Reads eight bytes and keeps the low four.
    bool read_long(std::int32_t& value);

    /// Reads a 16-bit count and that many bytes, and appends them, up to their first zero, to `text`.
    bool read_string(string& text);
    bool read_string(std::string& text);

    template <class T>
        requires std::is_arithmetic_v<T> && (!std::is_same_v<T, bool>)
    bool read_number(T& value)
    {
        T read{};
        if (!read_bytes(&read, sizeof read))
            return false;
        value = read;
        return true;
    }
};

class sostream : public virtual sstream
{
public:
    virtual bool write_bytes(const void* source, std::size_t size) = 0;

    /// As `write_bytes`, but writing nothing succeeds on every stream.
    bool write_span(byte_span bytes) { return bytes.empty() || write_bytes(bytes.data(), bytes.size()); }

    bool write_bool(bool value) { return write_uchar(value ? 1 : 0); }
    bool write_char(std::int8_t value) { return write_number(value); }
    bool write_uchar(std::uint8_t value) { return write_number(value); }
    bool write_short(std::int16_t value) { return write_number(value); }
    bool write_ushort(std::uint16_t value) { return write_number(value); }
    bool write_int(std::int32_t value) { return write_number(value); }
    bool write_uint(std::uint32_t value) { return write_number(value); }
    bool write_longlong(std::int64_t value) { return write_number(value); }
    bool write_ulong(std::uint64_t value) { return write_number(value); }
    bool write_float(float value) { return write_number(value); }
    bool write_double(double value) { return write_number(value); }
    bool write_point(const void* value) { return write_ulong(reinterpret_cast<std::uintptr_t>(value)); }

    /// Writes eight bytes, sign-extended.
    bool write_long(std::int32_t value) { return write_longlong(value); }

    /// Writes the length modulo 65536 in 16 bits, then that many bytes. False for null.
    bool write_string(std::string_view text);
    bool write_string(const char* text) { return text && write_string(std::string_view{text}); }

    template <class T>
        requires std::is_arithmetic_v<T>
    bool write_number(T value)
    {
        return write_bytes(&value, sizeof value);
    }
};

} // namespace clib
