/*
 * Builds the compound reads and writes from the numeric ones, storing a result only after the
 * whole read has succeeded. Strings travel as a 16-bit count followed by their bytes.
 */
#include "clib/io/stream.h"

namespace clib
{
namespace
{

template <class Text>
bool append_counted_text(sistream& stream, Text& text)
{
    std::uint16_t count = 0;
    // Checked before the allocation, so a false count sets nothing aside.
    if (!stream.read_ushort(count) || count > stream.avaible())
        return false;
    Text read(count, '\0');
    if (count != 0 && !stream.read_bytes(read.data(), count))
        return false;
    // All counted bytes are consumed even if a zero cuts the text: a count of 5 with a zero third
    // byte appends two.
    text += until_zero(read);
    return true;
}

} // namespace

bool sistream::read_bool(bool& value)
{
    std::uint8_t byte = 0;
    if (!read_uchar(byte))
        return false;
    value = byte != 0;
    return true;
}

bool sistream::read_long(std::int32_t& value)
{
    std::int64_t wide = 0;
    if (!read_longlong(wide))
        return false;
    value = static_cast<std::int32_t>(wide);
    return true;
}

bool sistream::read_point(void*& value)
{
    std::uint64_t address = 0;
    if (!read_ulong(address))
        return false;
    value = reinterpret_cast<void*>(static_cast<std::uintptr_t>(address)); // NOLINT(performance-no-int-to-ptr)
    return true;
}

bool sistream::read_string(string& text)
{
    return append_counted_text(*this, text);
}

bool sistream::read_string(std::string& text)
{
    return append_counted_text(*this, text);
}

bool sostream::write_string(std::string_view text)
{
    // Count and bytes are cut alike, which keeps the reader in step: 65541 bytes are written as a
    // count of 5 and the first 5 bytes.
    const auto count = static_cast<std::uint16_t>(text.size());
    return write_ushort(count) && write_span(as_bytes(text).first(count));
}

} // namespace clib
