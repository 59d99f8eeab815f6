/*
 * Loads images from memory, file ranges, whole files or reload records, and turns them into
 * textures. A loader strips the common header, picks a row of a table by type, inflates the bytes
 * if that row says so, and decodes them into a bitmap_info. Decoded pixels may lie in the input
 * instead of in the image, so the file is held along with them until create_texture has uploaded
 * them. The origin noted on the way lets load_by_record repeat the load.
 */
#include "sui/texture/bitmap_util.h"

#include "clib/compress/compression.h"
#include "clib/io/byte_reader.h"
#include "clib/log/log.h"
#include "engine/image/codecs.h"

#include <cctype>

namespace sui
{
namespace
{

using clib::file_util::file_content;
using clib::file_util::file_header;
using clib::file_util::file_type;

// One row of the table: a null inflate means that the bytes go to decode as they are.
struct image_kind
{
    std::optional<engine::image> (*decode)(clib::byte_span);
    std::optional<clib::byte_vector> (*inflate)(clib::byte_span);
    const char* decode_error; ///< for bytes in memory
    const char* upload_error;
};

constexpr const char* pvr_upload_error = "error unsupported pvr texture data.\n";
constexpr const char* ati_decode_error = "[bitmap_util] load_by_filestream patitex initWithContentsOfData failed\n";
constexpr const char* ati_upload_error = "[bitmap_util] create_texture patitex createGLTexture failed\n"
                                         "error unsupported ati texture data.\n";
constexpr const char* dds_decode_error = "[bitmap_util] load_by_filestream pddstex initWithContentsOfData failed\n";
constexpr const char* dds_upload_error = "[bitmap_util] create_texture pddstex createGLTexture failed\n"
                                         "error unsupported dds texture data.\n";
constexpr const char* etc_decode_error = "[bitmap_util] load_by_filestream petctex initWithContentsOfData failed\n";
constexpr const char* etc_upload_error = "[bitmap_uitl] create_texture petctex createGLTexture failed\n";

/// By `bitmap_type`.
constexpr auto image_kinds = std::to_array<image_kind>({
    {engine::decode_png, nullptr, "", ""},
    {engine::decode_tga, nullptr, "error unsupported image format : tga.", ""},
    {engine::decode_jpeg, nullptr, "load jpg image failed.\n", ""},
    {engine::decode_pvr, nullptr, "[bitmap_util] load_by_filestream pvr tex initWithContentsOfData failed\n",
     pvr_upload_error},
    {engine::decode_pvr, clib::data::inflate_ccz,
     "[bitmap_util] load_by_filestream pvr_ccz tex initWithContentsOfData failed\n", pvr_upload_error},
    {engine::decode_ktx, nullptr, ati_decode_error, ati_upload_error},
    {engine::decode_ktx, clib::data::inflate_minz, ati_decode_error, ati_upload_error},
    {engine::decode_dds, nullptr, dds_decode_error, dds_upload_error},
    {engine::decode_dds, clib::data::inflate_minz, dds_decode_error, dds_upload_error},
    {engine::decode_pkm, nullptr, etc_decode_error, etc_upload_error},
    {engine::decode_pkm, clib::data::inflate_minz, etc_decode_error, etc_upload_error},
});

const image_kind* find_kind(bitmap_type type)
{
    const auto index = static_cast<std::size_t>(type);
    // The table has 11 rows, so none (16) and unknown give null. A negative number read from a
    // file turns huge in the cast and fails the same test.
    return index < image_kinds.size() ? &image_kinds[index] : nullptr;
}

/// A record a line.
void log_lines(std::string_view text)
{
    while (!text.empty())
    {
        // Without a line feed the search gives npos, and the minimum then takes the whole rest.
        // "ab\ncd" is logged as three bytes, then two.
        const std::size_t length = std::min(text.find('\n'), text.size() - 1) + 1;
        clib::log::print_error("%.*s", static_cast<int>(length), text.data());
        text.remove_prefix(length);
    }
}

struct payload
{
    clib::byte_span bytes;
    std::optional<file_type> stored_type; ///< when there was a header
};

payload strip_header(clib::byte_span file)
{
    file_header header;
    // The sizes must agree with the file as well, so that image data which merely happens to parse
    // as a header is not cut. In that case the whole input is the payload.
    if (header.unserial(file) && header.header_size == file_header::stored_size &&
        header.body_size == file.size() - file_header::stored_size)
        return {file.subspan(file_header::stored_size), header.type};
    return {file, std::nullopt};
}

// Running out of memory counts as a failed decode, so callers have a single kind of failure to
// handle.
std::optional<engine::image> decode(clib::byte_span bytes, const image_kind& kind)
try
{
    if (!kind.inflate)
        return kind.decode(bytes);

    std::optional<clib::byte_vector> inflated = kind.inflate(bytes);
    std::optional<engine::image> image = inflated ? kind.decode(*inflated) : std::nullopt;
    // Empty storage means that the image points into the inflated buffer, which would be freed on
    // return. Moving the buffer into the image keeps those pixels alive.
    if (image && image->storage.empty())
        image->storage = std::move(*inflated); // the pixels lie in it
    return image;
}
catch (const std::bad_alloc&)
{
    return std::nullopt;
}

/// An extension names the container; that it is compressed shows in the payload, the header or a further extension.
bitmap_type type_of_file(std::string_view name, const payload& content)
{
    const bitmap_type plain = bitmap_util::get_bitmap_type(name);
    // PNG, TGA and JPEG come before pvr in the enumeration and have no compressed form, so the
    // step to the next number below must not reach them.
    if (plain < bitmap_type::pvr || plain == bitmap_type::unknown)
        return plain;

    const auto compressed = static_cast<bitmap_type>(static_cast<int>(plain) + 1);
    // For "a.dds.minz" the name gives dds, 7, and the ending makes it dds_minz, 8. PVR is told by
    // the start of its payload instead.
    const bool marked =
        plain == bitmap_type::pvr ? clib::as_text(content.bytes).starts_with("CCZ!") : name.ends_with(".minz");
    // The header can only confirm the compressed form of the container that the name gives; one
    // that states another container changes nothing.
    if (marked || (content.stored_type && bitmap_util::get_bitmap_type(plain, *content.stored_type) == compressed))
        return compressed;
    return plain;
}

/// A mapping costs a file descriptor, so it is kept only for an image that has no pixels of its own.
void hold_if_borrowed(const file_content& file, bitmap_info& info)
{
    if (info.image && info.image->storage.empty())
        info.file = file;
}

} // namespace

bitmap_type bitmap_util::get_bitmap_type(std::string_view name)
{
    constexpr std::size_t examined = 10;
    constexpr auto extensions = std::to_array<std::pair<std::string_view, bitmap_type>>({
        {".png", bitmap_type::png},
        {".jpg", bitmap_type::jpeg},
        {".jpeg", bitmap_type::jpeg},
        {".tga", bitmap_type::tga},
        {".pvr", bitmap_type::pvr},
        {".dds", bitmap_type::dds},
        {".ati", bitmap_type::atitc},
        {".pkm", bitmap_type::etc1},
    });

    // The minimum keeps the start from wrapping below zero for names shorter than ten characters.
    // "tex.pvr.ccz" is searched as "ex.pvr.ccz" and still gives pvr.
    std::string ending{name.substr(name.size() - std::min(name.size(), examined))};
    for (char& letter : ending)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    for (const auto& [extension, type] : extensions)
    {
        if (ending.find(extension) != std::string::npos)
            return type;
    }
    return bitmap_type::unknown;
}

bitmap_type bitmap_util::get_bitmap_type(bitmap_type otherwise, file_type stored)
{
    if (stored < file_type::pvr || stored > file_type::etc1_compressed)
        return otherwise;
    // A stored type three after file_type::pvr gives 3 + 3 = 6, atitc_minz. A type added to one
    // enumeration must therefore go into the other at the same place.
    const int index = static_cast<int>(stored) - static_cast<int>(file_type::pvr); // both are in the same order
    return static_cast<bitmap_type>(static_cast<int>(bitmap_type::pvr) + index);
}

bool bitmap_util::load_by_filestream(clib::byte_span bytes, bitmap_type type, bitmap_info& info)
{
    // Cleared first, so that no failure below leaves an earlier image behind.
    info.image.reset();
    if (bytes.empty())
        return false;
    const image_kind* kind = find_kind(type);
    if (!kind)
    {
        clib::log::print_error("error unsupported format %d\n", static_cast<int>(type));
        return false;
    }

    // Noted before decoding, because create_texture finds its error messages by this number.
    info.origin.bitmap_type = static_cast<std::int32_t>(type);
    // TGA skips decoding and so ends in its row's error message.
    if (type != bitmap_type::tga)
        info.image = decode(strip_header(bytes).bytes, *kind);
    if (!info.image)
        log_lines(kind->decode_error);
    return info.image.has_value();
}

bool bitmap_util::load_by_filestream_ex(clib::byte_span bytes, bitmap_type type, bitmap_info& info,
                                        std::string_view path, std::int64_t offset)
{
    // This replaces the whole origin, so it has to come before the call that fills in the type.
    info.origin = {.path = clib::string{path}, .offset = offset, .size = std::ssize(bytes)};
    return load_by_filestream(bytes, type, info);
}

bool bitmap_util::load_by_range(const file_content& file, std::string_view path, std::int64_t offset, std::int64_t size,
                                bitmap_type type, bitmap_info& info)
{
    clib::byte_reader reader{file.bytes()};
    reader.skip(static_cast<std::uint64_t>(offset));
    const bool loaded =
        load_by_filestream_ex(reader.read_bytes(static_cast<std::uint64_t>(size)), type, info, path, offset);
    // Only after decoding is it known whether the image borrows from the file.
    hold_if_borrowed(file, info);
    return loaded;
}

bool bitmap_util::load_by_file(std::string_view path, bitmap_info& info, bool as_given)
{
    const file_content file = as_given ? file_content::load_path(path) : file_content::load(path);
    if (!file)
        return false;

    const payload content = strip_header(file.bytes());
    bitmap_type type = type_of_file(path, content);
    // Files from a pack take the strict path, where TGA and unknown types fail with a logged
    // error. Other files are decoded directly, with an unknown type tried as PNG.
    if (file.layer() == clib::file_util::file_layer::pack)
        load_by_filestream(content.bytes, type, info);
    else
    {
        type = type == bitmap_type::unknown ? bitmap_type::png : type;
        // The lookup can't give null here: a type found by name has a row, and unknown has just
        // been replaced.
        info.image = decode(content.bytes, *find_kind(type));
        if (const auto depth = type == bitmap_type::tga ? engine::get_tga_depth(content.bytes) : std::nullopt;
            depth && depth != 24 && depth != 32)
            std::printf("error unsupported tga pixelDepth %d\n", *depth);
    }

    // Written after decoding, since the strict path sets the type in the old origin. The offset is
    // 0, or the header's size when one was stripped.
    info.origin = {.from_file = true,
                   .as_given = as_given,
                   .path = clib::string{path},
                   .offset = content.bytes.data() - file.bytes().data(),
                   .size = std::ssize(content.bytes),
                   .bitmap_type = static_cast<std::int32_t>(type)};
    hold_if_borrowed(file, info);
    return info.image.has_value();
}

bool bitmap_util::load_by_record(const engine::reload_record& record, bitmap_info& info)
{
    // A whole file is found and examined afresh by its name, while a range needs the recorded
    // offset, size and type.
    if (record.from_file)
        return load_by_file(record.path, info, record.as_given);
    return load_by_range(file_content::load(record.path), record.path, record.offset, record.size,
                         static_cast<bitmap_type>(record.bitmap_type), info);
}

clib::ref<engine::texture> bitmap_util::create_texture(bitmap_info& info, engine::texture* existing, bool record)
{
    // Taking everything out at once empties the caller's info on failure too. The local copy also
    // holds the file until the upload below is done.
    bitmap_info used = std::exchange(info, {});
    if (!used.image)
        return nullptr;

    clib::ref<engine::texture> texture = existing ? existing : engine::texture::create();
    if (!texture->load(*used.image))
    {
        // The origin is still needed here for its type, so it is moved into the texture only after
        // a successful load.
        if (const image_kind* kind = find_kind(static_cast<bitmap_type>(used.origin.bitmap_type)))
            log_lines(kind->upload_error);
        return nullptr;
    }
    if (record)
        texture->set_reload_record(std::move(used.origin));
    return texture;
}

std::int64_t bitmap_util::get_acreage(const bitmap_info& info)
{
    // Widened before multiplying: 50000 by 50000 is 2500000000, too much for 32 signed bits.
    return info.image ? std::int64_t{info.image->width} * info.image->height : 0;
}

} // namespace sui
