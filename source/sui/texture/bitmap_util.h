// From image files to engine textures, in two halves: any thread may decode, and the GL thread creates the texture.
#pragma once

#include "clib/file/file_content.h"
#include "clib/file/file_header.h"
#include "engine/render/texture.h"

namespace sui
{

/// One decoded image on its way to the GPU.
struct bitmap_info
{
    std::optional<engine::image> image;
    clib::file_util::file_content file; ///< held while the image's pixels lie in it
    engine::reload_record origin;
};

class bitmap_util
{
public:
    /// Files store these numbers. Each container is followed by its compressed form.
    enum class bitmap_type : std::int32_t
    {
        png,
        tga,
        jpeg,
        pvr,
        pvr_ccz,
        atitc,
        atitc_minz,
        dds,
        dds_minz,
        etc1,
        etc1_minz,
        none = 16, ///< not to be decoded
        unknown,
    };

    /// By the extension, wherever it stands among the last ten characters.
    static bitmap_type get_bitmap_type(std::string_view name);

    /// What a common header's file type says, or `otherwise` when that is no texture type.
    static bitmap_type get_bitmap_type(bitmap_type otherwise, clib::file_util::file_type stored);

    // Every loader steps over a common file header, if there is one in front of the image.

    /// The image may borrow `bytes`, which must stay until the texture is created. TGA is refused.
    static bool load_by_filestream(clib::byte_span bytes, bitmap_type type, bitmap_info& info);

    /// The same for bytes that lie at `offset` in the file named `path`, from where they can be loaded again.
    static bool load_by_filestream_ex(clib::byte_span bytes, bitmap_type type, bitmap_info& info, std::string_view path,
                                      std::int64_t offset);

    /// A range of `file`, whose logical name is `path`. False when the file doesn't hold the range.
    static bool load_by_range(const clib::file_util::file_content& file, std::string_view path, std::int64_t offset,
                              std::int64_t size, bitmap_type type, bitmap_info& info);

    /// A whole file, by its logical name or, with `as_given`, its full path.
    static bool load_by_file(std::string_view path, bitmap_info& info, bool as_given);

    /// Whatever a record describes.
    static bool load_by_record(const engine::reload_record& record, bitmap_info& info);

    /// Fills `existing`, or a new texture when that is null; null on failure. With `record` the texture remembers
    /// where the image came from. The image is used up either way.
    static clib::ref<engine::texture> create_texture(bitmap_info& info, engine::texture* existing, bool record);

    /// The number of pixels; 0 when nothing is decoded.
    static std::int64_t get_acreage(const bitmap_info& info);
};

using bitmap_type = bitmap_util::bitmap_type;

} // namespace sui
