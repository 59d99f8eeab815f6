/*
 * Converts a header between fields and stored bytes, and finds the body behind it. unserial and
 * serial go through the fields in the same order, so a change to one needs the same change in the
 * other. file_body parses first and judges afterwards, and falls back to the whole file when a
 * check fails.
 */
#include "clib/file/file_header.h"

#include "clib/io/byte_reader.h"
#include "clib/math/scramble.h"

namespace clib::file_util
{

bool file_header::unserial(byte_span bytes)
{
    // The fields take 2 + 2 + 4 + 1 + 1 + 2 + 16 + 16 = 44 bytes, so one check covers all the
    // reads below.
    if (bytes.size() < stored_size)
        return false;
    byte_reader reader{bytes};
    header_size = reader.read<std::uint16_t>();
    version = reader.read<std::uint16_t>();
    body_size = reader.read<std::uint32_t>();
    type = file_type{reader.read<std::uint8_t>()};
    body_mode = reader.read<std::uint8_t>();
    reserved = reader.read<std::uint16_t>();
    std::ranges::copy(reader.read_bytes(first_block.size()), first_block.begin());
    std::ranges::copy(reader.read_bytes(second_block.size()), second_block.begin());
    return true;
}

bool file_header::serial(sostream& stream) const
{
    // Stops at the first write that fails; the fields before it are already in the stream.
    return stream.write_ushort(header_size) && stream.write_ushort(version) && stream.write_uint(body_size) &&
           stream.write_uchar(static_cast<std::uint8_t>(type)) && stream.write_uchar(body_mode) &&
           stream.write_ushort(reserved) && stream.write_span(first_block) && stream.write_span(second_block);
}

file_body::file_body(byte_span file, file_type wanted) : stored_(file)
{
    file_header header;
    // A bare header without a body doesn't count as wrapped. The sizes are added in 64 bits, since
    // 44 plus a body size near the 32-bit limit would wrap round.
    wrapped_ = file.size() > file_header::stored_size && header.unserial(file) &&
               header.version == file_header::current_version && header.type == wanted &&
               std::uint64_t{header.header_size} + header.body_size == file.size();
    if (!wrapped_)
        return;
    stored_ = file.subspan(header.header_size);
    if (header.body_mode == file_header::scrambled_mode)
    {
        // Unscrambling works in place, so it needs a copy: the bytes of the file are only
        // borrowed.
        unscrambled_.assign(stored_.begin(), stored_.end());
        math::nor_process(unscrambled_, header.first_block);
    }
}

} // namespace clib::file_util
