// The container in which every downloaded file arrives; docs/formats.md has its layout. Any thread may use these.
#pragma once

#include "clib/io/bytes.h"

namespace supdate
{

/// Neither a container nor the file in it may be larger.
constexpr std::size_t largest_file = 256 << 20;

/// What names a resource in containers and on the wire: its path's MD5 in lower-case hexadecimal.
clib::string file_key(std::string_view path);

/// Checks a container against the expected key, and puts its file at `target`, a full path. After any failure the
/// target is as it was.
bool file_analysis(clib::byte_span container, std::string_view target, std::string_view key);

/// The part of that which follows the checks, for a compressed payload.
bool file_uncompress(std::uint8_t compression, clib::byte_span payload, std::string_view target,
                     std::size_t unpacked_size);

/// `file_analysis` for a resource: the file goes under its name into the write root.
bool install_resource(clib::byte_span container, std::string_view path);

} // namespace supdate
