// The one way in which bytes from files and peers are taken apart. A reader belongs to the thread that made it.
#pragma once

#include "clib/io/bytes.h"

#include <algorithm>
#include <array>
#include <bit>
#include <type_traits>

namespace clib
{

/// Reads from a borrowed range. A read past the end fails the reader for good, and every read of a failed reader
/// gives zero or nothing, so a parser reads like its format and checks `ok` at the end.
class byte_reader
{
public:
    explicit byte_reader(byte_span bytes) : bytes_(bytes) {}

    bool ok() const { return ok_; }
    void fail() { ok_ = false; }

    std::size_t position() const { return position_; }
    std::size_t remaining() const { return ok_ ? bytes_.size() - position_ : 0; }

    /// A number of any alignment, little-endian unless `order` says otherwise.
    template <class T, std::endian order = std::endian::little>
        requires std::is_arithmetic_v<T> && (!std::is_same_v<T, bool>)
    T read()
    {
        std::array<std::uint8_t, sizeof(T)> raw{};
        const byte_span source = read_bytes(sizeof(T));
        if (source.empty())
            return {};
        std::copy_n(source.begin(), sizeof(T), raw.begin());
        if constexpr (order != std::endian::native)
            std::reverse(raw.begin(), raw.end());
        return std::bit_cast<T>(raw);
    }

    byte_span read_bytes(std::uint64_t size)
    {
        if (!can_hold(size, 1))
            return {};
        position_ += size;
        return bytes_.subspan(position_ - size, size);
    }

    std::string_view read_text(std::uint64_t size) { return as_text(read_bytes(size)); }
    byte_span read_rest() { return read_bytes(remaining()); }
    void skip(std::uint64_t size) { read_bytes(size); }

    /// Goes to `position`, counted from the start of the range.
    void seek(std::uint64_t position)
    {
        if (position > bytes_.size())
            fail();
        else
            position_ = position;
    }

    /// Fails the reader unless `count` records of `record_size` bytes are left. Ask before allocating for a count.
    bool can_hold(std::uint64_t count, std::size_t record_size)
    {
        if (count > remaining() / record_size)
            fail();
        return ok_;
    }

private:
    byte_span bytes_;
    std::size_t position_ = 0;
    bool ok_ = true;
};

} // namespace clib
