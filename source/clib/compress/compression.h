// Restoring compressed data. Any thread may call these. A declared size is never trusted: no buffer is larger than the
// input could fill, and nothing of 2 GiB or more is produced.
#pragma once

#include "clib/io/bytes.h"

#include <optional>

namespace clib::data
{

constexpr std::uint64_t max_unpacked_size = (1u << 31) - 1;

enum class scompress_type : std::uint8_t
{
    lzma = 1,
    zlib = 2,
};

/// Unpacks `source` into `output`. An LZMA stream carries its own size; a zlib stream may come to at most
/// `expected_size` bytes. False for every other type.
bool decompress(scompress_type type, byte_span source, std::size_t expected_size, byte_vector& output);

/// Applies no compression: copies `source` to `output` and sets `size`. False for null or when `output` is too small.
bool compress(scompress_type type, byte_span source, std::span<std::uint8_t> output, std::size_t& size);

/// Inflates a zlib or gzip stream of unknown size, doubling a buffer of `hint` bytes as needed. Gives zlib's result
/// code: 0 for success, -3 for bad data, -4 when the result is too large, -5 for a cut stream.
int ZlipInflateMemoryWithHint(byte_span source, byte_vector& output, std::size_t hint);

/// Inflates a zlib stream that must come to exactly `size` bytes.
std::optional<byte_vector> inflate_exactly(byte_span source, std::size_t size);

/// The two wrappings of texture payloads: a 16-byte header with the inflated size, then a zlib stream.
std::optional<byte_vector> inflate_minz(byte_span payload);
std::optional<byte_vector> inflate_ccz(byte_span payload);

} // namespace clib::data
