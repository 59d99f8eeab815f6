/*
 * Encodes the picture that `capture_last_frame` draws again and reads back, as PNG if asked and
 * otherwise as JPEG, and writes the bytes to the path.
 */
#include "engine/render/screenshot.h"

#include "clib/file/file_util.h"
#include "engine/image/codecs.h"
#include "engine/render/renderer.h"

namespace engine
{

bool save_screenshot(const std::string& path, screenshot_format format)
{
    const image picture = renderer::get_instance().capture_last_frame();
    const clib::byte_vector bytes = format == screenshot_format::png ? encode_png(picture) : encode_jpeg(picture);
    return clib::file_util::write_data(path, bytes, true) != 0;
}

} // namespace engine
