/*
 * Asks GL for the compressed texture formats and the texture size it supports, and remembers the
 * answer for as long as the context lives.
 */
#include "engine/render/gpu.h"

#include "engine/render/gl_objects.h"

#include <GLES2/gl2.h>

#include <string>

namespace engine
{

namespace
{

gpu_capabilities ask_gpu()
{
    const auto* listed = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    // Spaces on both sides let whole names be matched, so that GL_EXT_texture_compression_s3tc
    // isn't found inside GL_EXT_texture_compression_s3tc_srgb.
    const std::string extensions = std::string{" "} + (listed ? listed : "") + " ";
    const auto has = [&](const std::string& name) { return extensions.find(" " + name + " ") != std::string::npos; };

    gpu_capabilities gpu;
    gpu.pvrtc = has("GL_IMG_texture_compression_pvrtc");
    gpu.atitc = has("GL_AMD_compressed_ATC_texture") || has("GL_ATI_texture_compression_atitc");
    gpu.s3tc = has("GL_EXT_texture_compression_s3tc") || has("GL_NV_texture_compression_s3tc");
    gpu.etc1 = has("GL_OES_compressed_ETC1_RGB8_texture");
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &gpu.max_texture_side);
    return gpu;
}

} // namespace

gpu_capabilities get_gpu_capabilities()
{
    static gpu_capabilities known;
    static std::uint32_t known_generation = 0;
    // A new context may differ, so a changed generation asks again. So does a side of 0, which
    // means that GL has given no answer yet.
    if (std::exchange(known_generation, gl_context::generation()) != gl_context::generation() ||
        known.max_texture_side == 0)
        known = ask_gpu();
    return known;
}

int get_compression_family(const gpu_capabilities& gpu)
{
    // The first match wins: a GPU with both S3TC and ETC1 gives 4, and one with none of the four
    // gives 0.
    if (gpu.pvrtc)
        return 1;
    if (gpu.atitc)
        return 2;
    if (gpu.s3tc)
        return 4;
    return gpu.etc1 ? 8 : 0;
}

} // namespace engine
