#include "update/file_analysis.h"

#include "clib/compress/compression.h"
#include "clib/file/file_util.h"
#include "clib/io/byte_reader.h"
#include "clib/math/hash.h"

namespace supdate
{
namespace
{

constexpr std::size_t fixed_size = 36; // of a container without its name and payload
constexpr std::size_t digest_size = 16;
constexpr std::uint8_t stored = 0;
constexpr std::size_t lzma_properties_size = 5;

/// An LZMA stream goes by the size in its own header.
std::uint64_t size_to_come(clib::data::scompress_type type, clib::byte_span payload, std::size_t unpacked_size)
{
    if (type != clib::data::scompress_type::lzma)
        return unpacked_size;
    clib::byte_reader header{payload};
    header.skip(lzma_properties_size);
    return header.read<std::uint64_t>();
}

} // namespace

clib::string file_key(std::string_view path)
{
    clib::string key;
    clib::math::md5(clib::as_bytes(path), key);
    return key;
}

bool file_analysis(clib::byte_span container, std::string_view target, std::string_view key)
{
    if (container.size() <= fixed_size || container.size() > largest_file)
        return false;

    clib::byte_reader reader{container};
    const auto format = reader.read<std::uint16_t>();
    const auto payload_size = reader.read<std::uint32_t>();
    const auto unpacked_size = reader.read<std::uint32_t>();
    const auto crc = reader.read<std::uint32_t>();
    const auto compression = reader.read<std::uint8_t>();
    const auto flag = reader.read<std::uint8_t>();
    reader.skip(reader.read<std::uint32_t>()); // the name
    const clib::byte_span digest = reader.read_bytes(digest_size);
    const clib::byte_span payload = reader.read_rest();

    if (!reader.ok() || format != 0 || clib::math::to_hex(digest) != key || payload.size() != payload_size ||
        clib::math::crc(payload) != crc)
        return false;
    if (compression != stored)
        return file_uncompress(compression, payload, target, unpacked_size);
    return flag == 0 && clib::file_util::replace_file(target, true, payload);
}

bool file_uncompress(std::uint8_t compression, clib::byte_span payload, std::string_view target,
                     std::size_t unpacked_size)
{
    const auto type = static_cast<clib::data::scompress_type>(compression);
    clib::byte_vector file;
    return size_to_come(type, payload, unpacked_size) <= largest_file &&
           clib::data::decompress(type, payload, unpacked_size, file) && !file.empty() &&
           clib::file_util::replace_file(target, true, file);
}

bool install_resource(clib::byte_span container, std::string_view path)
{
    return file_analysis(container, clib::file_util::get_write_path(path), file_key(path));
}

} // namespace supdate
