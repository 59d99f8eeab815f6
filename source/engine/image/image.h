// Pixels in memory, ready for the GPU. An image belongs to one thread at a time.
#pragma once

#include "clib/io/bytes.h"

namespace engine
{

/// The texture-memory statistics go by these numbers.
enum class pixel_format : std::uint8_t
{
    rgba8888,
    rgb888,
    rgb565,
    a8,
    i8,
    ai88,
    rgba4444,
    rgb5a1,
    pvrtc4,
    pvrtc2,
    dxt1,
    dxt3,
    dxt5,
    atc_explicit_alpha,
    atc_interpolated_alpha,
    etc1_with_alpha, ///< two ETC1 images: the colours, and the alpha as gray
    etc1,
    atc_rgb,
};

constexpr std::size_t pixel_format_count = static_cast<std::size_t>(pixel_format::atc_rgb) + 1;

/// No GPU that we run on takes more; the decoders refuse a larger image before they allocate for it.
constexpr int max_image_side = 16384;

constexpr bool is_valid_image_size(std::uint64_t width, std::uint64_t height)
{
    return width >= 1 && width <= max_image_side && height >= 1 && height <= max_image_side;
}

/// The bytes that one image of this format and size takes.
std::size_t get_byte_size(pixel_format format, int width, int height);

/// Rows run from the top, without padding. The pixels lie in `storage`, or are borrowed from the decoded bytes.
struct image
{
    image() = default;

    /// Owns its pixels, all zero.
    image(pixel_format layout, int columns, int rows);

    image(image&&) = default;
    image& operator=(image&&) = default;

    pixel_format format = pixel_format::rgba8888;
    int width = 0;
    int height = 0;
    bool premultiplied = false;
    clib::byte_span pixels;
    clib::byte_span alpha_pixels; ///< the second image of `etc1_with_alpha`
    clib::byte_vector storage;
};

/// Turns an uncompressed image that owns its pixels upside down.
void flip_rows(image& picture);

/// Between BGR and RGB, in an RGB888 or RGBA8888 image that owns its pixels.
void swap_red_and_blue(image& picture);

/// Multiplies the colours of an RGBA8888 image that owns its pixels by their alpha.
void premultiply(image& rgba);

} // namespace engine
