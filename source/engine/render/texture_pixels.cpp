/*
 * Turns images into GL textures and overwrites parts of them. `gl_texture::create` runs `upload`
 * for the colours and, where the alpha is an image of its own, once more for that; it returns null
 * unless each name it needs is alive. `upload` finds GL's terms for the pixels in a table indexed
 * by `pixel_format`, and makes its checks before it creates a name.
 */
#include "engine/render/texture_pixels.h"

#include "engine/render/gpu.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <array>

namespace engine
{

namespace
{

struct gl_format
{
    GLenum layout;
    GLenum type; ///< 0 for a compressed format
    // The capability that must be set before an upload; null asks for none.
    bool gpu_capabilities::*needs = nullptr;
};

/// By `pixel_format`.
constexpr auto gl_formats = std::to_array<gl_format>({
    {GL_RGBA, GL_UNSIGNED_BYTE},
    {GL_RGB, GL_UNSIGNED_BYTE},
    {GL_RGB, GL_UNSIGNED_SHORT_5_6_5},
    {GL_ALPHA, GL_UNSIGNED_BYTE},
    {GL_LUMINANCE, GL_UNSIGNED_BYTE},
    {GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE},
    {GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4},
    {GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1},
    {GL_COMPRESSED_RGBA_PVRTC_4BPPV1_IMG, 0, &gpu_capabilities::pvrtc},
    {GL_COMPRESSED_RGBA_PVRTC_2BPPV1_IMG, 0, &gpu_capabilities::pvrtc},
    {GL_COMPRESSED_RGBA_S3TC_DXT1_EXT, 0, &gpu_capabilities::s3tc},
    {GL_COMPRESSED_RGBA_S3TC_DXT3_EXT, 0, &gpu_capabilities::s3tc},
    {GL_COMPRESSED_RGBA_S3TC_DXT5_EXT, 0, &gpu_capabilities::s3tc},
    {GL_ATC_RGBA_EXPLICIT_ALPHA_AMD, 0, &gpu_capabilities::atitc},
    {GL_ATC_RGBA_INTERPOLATED_ALPHA_AMD, 0, &gpu_capabilities::atitc},
    {GL_ETC1_RGB8_OES, 0, &gpu_capabilities::etc1},
    {GL_ETC1_RGB8_OES, 0, &gpu_capabilities::etc1},
    {GL_ATC_RGB_AMD, 0, &gpu_capabilities::atitc},
});
// This catches a missing row but not a misplaced one: the rows must follow the order of
// `pixel_format`.
static_assert(gl_formats.size() == pixel_format_count);

/// A name that is not alive when GL refuses the pixels.
gl_name upload(const image& source, clib::byte_span pixels, texture_filter filter)
{
    const gl_format& format = gl_formats[static_cast<std::size_t>(source.format)];
    // The byte count must match exactly, because `glTexImage2D` gets a bare pointer and reads as
    // much as the size and format imply: 64 bytes for 4 by 4 pixels of four bytes.
    if ((format.needs && !(get_gpu_capabilities().*format.needs)) ||
        !gl_texture::fits_gpu(source.width, source.height) ||
        pixels.size() != get_byte_size(source.format, source.width, source.height))
        return {};

    glGetError(); // an earlier call's error is not this texture's
    GLuint number = 0;
    glGenTextures(1, &number);
    // From here on the name owns the texture, so a refused upload deletes it on return.
    gl_name name{number, [](GLuint dead) { glDeleteTextures(1, &dead); }};

    glBindTexture(GL_TEXTURE_2D, number);
    // GL's default minifying filter wants mipmaps. Only level 0 is uploaded, so without this the
    // texture would be incomplete and sample as black.
    for (const GLenum direction : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, direction, filter == texture_filter::linear ? GL_LINEAR : GL_NEAREST);
    // Plain OpenGL ES 2.0 samples textures whose sides are not powers of two only when they are
    // clamped to the edge.
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);

    // Rows are packed without padding. Under GL's default of 4, a row of three RGB pixels would be
    // taken as 12 bytes instead of 9.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (format.type == 0)
        glCompressedTexImage2D(GL_TEXTURE_2D, 0, format.layout, source.width, source.height, 0,
                               static_cast<GLsizei>(pixels.size()), pixels.data());
    else
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format.layout), source.width, source.height, 0, format.layout,
                     format.type, pixels.data());
    return glGetError() == GL_NO_ERROR ? std::move(name) : gl_name{};
}

bool lacks_alpha(pixel_format format)
{
    using enum pixel_format;
    // `etc1_with_alpha` is left out: its colours carry no alpha, but its second image does.
    return format == rgb888 || format == rgb565 || format == i8 || format == etc1 || format == atc_rgb;
}

} // namespace

std::shared_ptr<const gl_texture> gl_texture::create(const image& source, texture_filter filter)
{
    gl_texture loaded;
    loaded.colors = upload(source, source.pixels, filter);
    if (!loaded.is_alive())
        return nullptr;
    if (source.format == pixel_format::etc1_with_alpha)
    {
        // The alpha image goes up under the same format and size as the colours, so it must have
        // the same byte count.
        loaded.alpha = upload(source, source.alpha_pixels, filter);
        if (!loaded.alpha.is_alive())
            return nullptr;
    }
    // Multiplying by this turns texels into texture coordinates: at a width of 256, texel 64
    // becomes 0.25.
    loaded.texel = {1 / static_cast<float>(source.width), 1 / static_cast<float>(source.height)};
    loaded.opaque = lacks_alpha(source.format);
    return std::make_shared<const gl_texture>(std::move(loaded));
}

bool gl_texture::fits_gpu(int width, int height)
{
    // The limit is 0 until a GPU reports one, and then no size fits.
    const int limit = get_gpu_capabilities().max_texture_side;
    return width >= 1 && width <= limit && height >= 1 && height <= limit;
}

void gl_texture::write(int x, int y, const image& patch) const
{
    // The binding and the alignment are state of the whole context, so both are set again here.
    // The patch must lie within the texture, as GL rejects the whole call if it reaches past an
    // edge.
    glBindTexture(GL_TEXTURE_2D, colors.get());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, patch.width, patch.height, GL_ALPHA, GL_UNSIGNED_BYTE, patch.pixels.data());
}

} // namespace engine
