// Image files to pixels and back. No GL is involved, so any thread may decode. Damaged input gives nothing.
#pragma once

#include "engine/image/image.h"

#include <optional>

namespace engine
{

/// These give RGB888, or premultiplied RGBA8888 where the file has alpha.
std::optional<image> decode_png(clib::byte_span file);
std::optional<image> decode_jpeg(clib::byte_span file);

/// True colour of 24 or 32 bits, plain or run-length coded.
std::optional<image> decode_tga(clib::byte_span file);

/// The bits a pixel that a TGA file's header states, if it has a header.
std::optional<int> get_tga_depth(clib::byte_span file);

/// The containers give their first mipmap level, and borrow it from `file` where they can.
std::optional<image> decode_pvr(clib::byte_span file); ///< versions 2 and 3
std::optional<image> decode_dds(clib::byte_span file); ///< DXT1, DXT3, DXT5
std::optional<image> decode_ktx(clib::byte_span file); ///< ATITC
std::optional<image> decode_pkm(clib::byte_span file); ///< ETC1; a second image after the first is its alpha

/// From RGBA8888. Empty on failure.
clib::byte_vector encode_png(const image& rgba);
clib::byte_vector encode_jpeg(const image& rgba);

} // namespace engine
