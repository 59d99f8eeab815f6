#include "engine/render/screenshot.h"

#include "engine/image/codecs.h"
#include "engine/render/renderer.h"

#include <cstdio>

namespace engine
{

bool save_screenshot(const std::string& path, screenshot_format format)
{
    const image picture = renderer::get_instance().capture_last_frame();
    const clib::byte_vector bytes = format == screenshot_format::png ? encode_png(picture) : encode_jpeg(picture);
    std::FILE* file = bytes.empty() ? nullptr : std::fopen(path.c_str(), "wb");
    if (!file)
        return false;

    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    if (std::fclose(file) == 0 && written)
        return true;
    std::remove(path.c_str());
    return false;
}

} // namespace engine
