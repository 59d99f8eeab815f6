/*
 * Encodes single values as a tag followed by their bytes. Most go through compact(), which leaves
 * out zero bytes; lists and maps join encodings made earlier and put their size and count in
 * front.
 */
#include "support/formats/tagged.h"

#include "support/formats/bytes.h"

namespace test::tagged
{
namespace
{

/// A mask of the non-zero bytes, or-ed into `tag`, then those bytes.
std::string compact(int tag, std::uint64_t value)
{
    // Lowest byte first: 0x1234 under tag 0x60 becomes 63 34 12, and 0x0100 becomes 62 01. Zero is
    // the tag alone.
    std::string kept;
    for (int index = 0; index < 8; ++index)
    {
        if (const std::uint8_t byte = value >> (8 * index); byte != 0)
        {
            tag |= 1 << index;
            kept += u8(byte);
        }
    }
    return u8(tag) + kept;
}

// The size covers only the entries, not the count. A list holding uint8(1) is D0 61 02 61 01 21
// 01: two bytes, one element.
std::string container(int tag, std::size_t count, const std::string& entries)
{
    return u8(tag) + uint32(entries.size()) + uint32(count) + entries;
}

} // namespace

// The value is the tag itself, with nothing after it.
std::string boolean(bool value)
{
    return u8(value ? 1 : 0);
}

// The cast to the unsigned type of the same width stops sign extension: -1 becomes 11 FF. Without
// it the mask would spill into the tag's upper half.
std::string int8(std::int8_t value)
{
    return compact(0x10, static_cast<std::uint8_t>(value));
}

std::string uint8(std::uint8_t value)
{
    return compact(0x20, value);
}

std::string int16(std::int16_t value)
{
    return compact(0x30, static_cast<std::uint16_t>(value));
}

std::string uint16(std::uint16_t value)
{
    return compact(0x40, value);
}

std::string int32(std::int32_t value)
{
    return compact(0x50, static_cast<std::uint32_t>(value));
}

std::string uint32(std::uint32_t value)
{
    return compact(0x60, value);
}

// Eight bytes need all eight mask bits, so the mask gets a byte of its own after the tag.
std::string int64(std::int64_t value)
{
    return u8(0x90) + compact(0, value);
}

std::string uint64(std::uint64_t value)
{
    return u8(0xF0) + compact(0, value);
}

std::string pointer(std::uint64_t value)
{
    return u8(0xE0) + compact(0, value);
}

std::string float32(float value)
{
    return u8(0x70) + f32(value);
}

std::string float64(double value)
{
    return u8(0x80) + f64(value);
}

// The tag's mask describes the length, not the text: "name" starts with A1 04, and an empty text
// is A0 alone.
std::string text(std::string_view value)
{
    return compact(0xA0, value.size()).append(value);
}

std::string bytes(std::string_view value)
{
    return compact(0xB0, value.size()).append(value);
}

std::string list(const std::vector<std::string>& elements)
{
    std::string joined;
    for (const std::string& element : elements)
        joined += element;
    return container(0xD0, elements.size(), joined);
}

// Counts pairs, not single values, and keeps their order and any duplicate keys.
std::string map(const pairs& entries)
{
    std::string joined;
    for (const auto& [key, value] : entries)
        joined += key + value;
    return container(0xC0, entries.size(), joined);
}

std::string record(const std::vector<std::pair<std::uint32_t, std::string>>& fields)
{
    pairs entries;
    for (const auto& [number, value] : fields)
        entries.emplace_back(uint32(number), value);
    return map(entries);
}

} // namespace test::tagged
