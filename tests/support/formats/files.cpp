/*
 * Builds the common header, the scrambled form of a body, digests, and whole resource packs.
 * headed(), headed_scrambled() and resource_pack() each put common_header() in front of their
 * data.
 */
#include "support/formats/files.h"

#include "support/formats/bytes.h"

#include <md5.h>
#include <zlib.h>

namespace test
{

std::string common_header(int kind, std::size_t body_size, std::string_view key)
{
    std::string header = u16(44) + u16(1) + u32(body_size) + u8(kind) + u8(key.empty() ? 0 : 2) + u16(0);
    // The fields before take 12 bytes, so a key of 16 lies at 12 to 27 and zeros fill the rest.
    header.append(key).resize(44);
    return header;
}

std::string headed(int kind, std::string_view body)
{
    return common_header(kind, body.size()).append(body);
}

std::string headed_scrambled(int kind, std::string_view body, std::string_view key)
{
    std::string scrambled{body};
    // Leaves a tail shorter than 4 bytes as it is: of 10 bytes, 8 change. In each 16, the first 4
    // are XORed with the key, and the others are inverted as well.
    for (std::size_t index = 0; index < body.size() / 4 * 4; ++index)
        scrambled[index] = static_cast<char>(body[index] ^ key[index % 16] ^ (index % 16 < 4 ? 0 : 0xFF));
    return common_header(kind, body.size(), key) + scrambled;
}

std::string md5(std::string_view data)
{
    return hex(md5_text(data));
}

std::string md5_text(std::string_view data)
{
    char text[MD5_DIGEST_STRING_LENGTH];
    return MD5Data(reinterpret_cast<const std::uint8_t*>(data.data()), data.size(), text);
}

std::uint32_t crc32(std::string_view data)
{
    return crc32_z(0, reinterpret_cast<const Bytef*>(data.data()), data.size());
}

std::string hashed_name(std::string_view name)
{
    return md5_text(name).insert(16, "/");
}

std::string resource_pack(const named_files& entries)
{
    // 44 bytes of header, 4 of mark, 1 of version and five numbers of 8.
    constexpr std::size_t table_offset = 89;
    const std::size_t data_offset = table_offset + 32 * entries.size();
    std::string table;
    std::string data;
    for (const auto& [name, content] : entries)
    {
        // Offsets count from the start of the file. With two entries the data starts at 89 + 64 =
        // 153; if the first holds 10 bytes, the second is at 163.
        table += md5(name) + u64(content.size()) + u64(data_offset + data.size());
        data += content;
    }
    return common_header(file_kind::pack, data_offset + data.size()) + "sfdb" + u8(1) + u64(table.size()) +
           u64(table_offset) + u64(entries.size()) + u64(data.size()) + u64(data_offset) + table + data;
}

} // namespace test
