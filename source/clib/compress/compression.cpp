/*
 * Unpacks compressed data into byte vectors by two zlib routes, both bounded by
 * `max_unpacked_size`. Where a size is known, `inflate_at_most` unpacks in one call into a buffer
 * no larger than that; where there is only a hint, `inflate_growing` doubles the buffer as the
 * stream goes on. The container readers take the size from a header and hand the rest to
 * `inflate_exactly`.
 */
#include "clib/compress/compression.h"

#include "Lzma/lzma_compress.h"
#include "clib/io/byte_reader.h"
#include "clib/io/copy_into.h"
#include "clib/io/try_resize.h"

#define ZLIB_CONST
#include <zlib.h>

namespace clib::data
{
namespace
{

/// No deflate stream grows by more than this.
constexpr std::uint64_t max_deflate_ratio = 1032;
// Added to the window bits, this lets zlib tell a gzip header from a zlib one by itself.
constexpr int detect_gzip_or_zlib = 32;

// Succeeds for a stream shorter than `limit` too, and fails for a longer one instead of cutting it
// off. A source of 100 bytes that claims 1,000,000 gets a buffer of only 103,200, so a false size
// cannot cost much memory.
bool inflate_at_most(byte_span source, std::uint64_t limit, byte_vector& output)
{
    output.clear();
    if (limit > max_unpacked_size || !try_resize(output, std::min(limit, source.size() * max_deflate_ratio)))
        return false;

    // Asked for no bytes, zlib would not notice a stream that holds one.
    std::uint8_t spare = 0;
    uLongf size = std::max<std::size_t>(output.size(), 1);
    // The second test matters only for an empty output, where a size of 1 means that a byte went
    // into `spare`.
    if (uncompress(output.empty() ? &spare : output.data(), &size, source.data(), source.size()) != Z_OK ||
        size > output.size())
    {
        output.clear();
        return false;
    }
    output.resize(size);
    return true;
}

int inflate_growing(z_stream& stream, byte_vector& output, std::uint64_t capacity)
{
    // A capacity of 100 grows to 200, then 400, but stops at `max_unpacked_size`.
    for (;; capacity *= 2)
    {
        if (output.size() == max_unpacked_size || !try_resize(output, std::min(capacity, max_unpacked_size)))
            return Z_MEM_ERROR;
        // Resizing may move the buffer, so the position is worked out anew from the bytes written
        // so far.
        stream.next_out = output.data() + stream.total_out;
        stream.avail_out = output.size() - stream.total_out;

        const int result = inflate(&stream, Z_NO_FLUSH);
        if (result == Z_STREAM_END)
            return Z_OK;
        // No dictionary is ever supplied, so a stream that asks for one counts as bad data.
        if (result != Z_OK)
            return result == Z_NEED_DICT ? Z_DATA_ERROR : result;
        if (stream.avail_out != 0) // then it stopped for want of input
            return Z_BUF_ERROR;
    }
}

} // namespace

bool decompress(scompress_type type, byte_span source, std::size_t expected_size, byte_vector& output)
{
    switch (type)
    {
    case scompress_type::lzma:
        return LzmaCompress::LzmaMemDecode(source, output) == 0;
    case scompress_type::zlib:
        // For zlib the expected size is an upper bound, and zero is refused.
        return expected_size != 0 && inflate_at_most(source, expected_size, output);
    }
    return false;
}

bool compress(scompress_type, byte_span source, std::span<std::uint8_t> output, std::size_t& size)
{
    return copy_into(source, output, size);
}

int ZlipInflateMemoryWithHint(byte_span source, byte_vector& output, std::size_t hint)
{
    output.clear();
    // Checked before the size is narrowed to the type of `avail_in`.
    if (source.size() > max_unpacked_size)
        return Z_MEM_ERROR;
    z_stream stream{};
    stream.next_in = source.data();
    stream.avail_in = source.size();
    if (const int result = inflateInit2(&stream, MAX_WBITS + detect_gzip_or_zlib); result != Z_OK)
        return result;

    // A hint of 0 becomes 1, because doubling zero would never grow the buffer.
    const int result = inflate_growing(stream, output, std::max<std::size_t>(hint, 1));
    // This runs after a failure too, so the output then holds what was unpacked before the error.
    output.resize(stream.total_out);
    inflateEnd(&stream);
    return result;
}

std::optional<byte_vector> inflate_exactly(byte_span source, std::size_t size)
{
    byte_vector output;
    // `inflate_at_most` accepts less than `size`, hence the second comparison.
    if (!inflate_at_most(source, size, output) || output.size() != size)
        return std::nullopt;
    return output;
}

std::optional<byte_vector> inflate_minz(byte_span payload)
{
    constexpr std::size_t unused_bytes = 12;
    byte_reader reader{payload};
    reader.skip(unused_bytes);
    // The size follows the skipped bytes, so the stream begins at byte 16.
    const auto size = reader.read<std::uint32_t>();
    return reader.ok() ? inflate_exactly(reader.read_rest(), size) : std::nullopt;
}

std::optional<byte_vector> inflate_ccz(byte_span payload)
{
    constexpr std::uint16_t zlib_method = 0;
    constexpr std::uint16_t newest_version = 2;
    byte_reader reader{payload};
    const std::string_view magic = reader.read_text(4);
    const auto method = reader.read<std::uint16_t, std::endian::big>();
    const auto version = reader.read<std::uint16_t, std::endian::big>();
    reader.skip(sizeof(std::uint32_t));
    const auto size = reader.read<std::uint32_t, std::endian::big>();
    // One test of `ok` covers all the reads above, so a header cut short is refused before its
    // size is used. Versions 0 to 2 pass.
    if (!reader.ok() || magic != "CCZ!" || method != zlib_method || version > newest_version)
        return std::nullopt;
    return inflate_exactly(reader.read_rest(), size);
}

} // namespace clib::data
