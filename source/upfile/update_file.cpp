/*
 * Opens a file, records its size and CRC, and then hands out pieces of the content from the offset
 * `sent`. Reading comes first: get_file_data works on the stream that pre_process opens.
 */
#include "upfile/update_file.h"

#include "clib/file/file_util.h"
#include "clib/math/hash.h"

#include <algorithm>
#include <utility>

namespace upfile
{

update_file::update_file(std::string_view path, std::int32_t priority, std::uint32_t size, clib::session& peer,
                         std::uint32_t chunk_size)
    : path(path), session(&peer), chunk_size(chunk_size), priority(priority), size_(size)
{
}

bool update_file::pre_process()
{
    // A length outside 32 bits leaves the stream closed, so is_ready stays false and the upload
    // ends as failed.
    const bool size_fits_the_wire = std::in_range<std::uint32_t>(clib::file_util::fsize(path, false));
    if (size_fits_the_wire && stream_.open(path))
    {
        // Replaces the size measured at construction, so that size and CRC describe the same
        // content.
        size_ = static_cast<std::uint32_t>(stream_.avaible());
        crc_ = clib::math::crc(stream_.unread());
    }
    return true;
}

clib::byte_span update_file::get_file_data(std::uint32_t most) const
{
    const clib::byte_span content = stream_.unread();
    // The offset comes from the server and may lie past the end, where subspan must not start.
    // With 10 bytes, `sent` at 8 and `most` at 4, the result is the last 2 bytes.
    if (sent >= content.size())
        return {};
    return content.subspan(sent, std::min<std::size_t>(most, content.size() - sent));
}

} // namespace upfile
