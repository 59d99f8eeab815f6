/*
 * Builds, as plain strings, the bytes of an update container and of three ways to announce work: a
 * tagged message, a pair of numbers and a flat list. Fields are joined in their final order, so
 * moving a term changes the format. Both list builders keep the given order and any duplicates.
 */
#include "support/formats/update_files.h"

#include "support/formats/bytes.h"
#include "support/formats/compressed.h"
#include "support/formats/files.h"
#include "support/formats/tagged.h"

#include <iterator>

namespace test
{

std::string update_container(std::string_view path, std::string_view content, packing how)
{
    const std::string payload = how == packing::lzma   ? lzma(content)
                                : how == packing::zlib ? zlib(content)
                                                       : std::string{content};
    // Both sizes are written, but the checksum covers the packed payload and the MD5 covers the
    // path.
    return u16(0) + u32(std::ssize(payload)) + u32(std::ssize(content)) + u32(crc32(payload)) +
           u8(static_cast<int>(how)) + u8(0) + u32(std::ssize(path)) + std::string{path} + md5(path) + payload;
}

std::string op_message(const std::vector<operation>& operations)
{
    std::vector<std::string> records;
    records.reserve(operations.size());
    for (const operation& each : operations)
    {
        records.push_back(tagged::record({{1, tagged::uint32(each.id)},
                                          {2, tagged::uint8(each.type)},
                                          {3, tagged::text(each.path)},
                                          {4, tagged::uint32(0)}}));
    }
    return tagged::list(records);
}

std::string count_file(int operation_count, int step)
{
    return u32(operation_count) + u32(step);
}

std::string op_list_file(const std::vector<operation>& operations)
{
    std::string file;
    for (const operation& each : operations)
        file += u32(1) + u32(each.type) + u16(std::ssize(each.path)) + each.path + u32(each.id);
    // A zero stands where a further entry would begin with 1, so an empty list is this zero alone.
    return file + u32(0);
}

} // namespace test
