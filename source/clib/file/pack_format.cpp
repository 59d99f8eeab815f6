/*
 * Turns the pack header and the table entries into bytes and back, field by field. Nothing in the
 * bytes names a field, so the reading and the writing of a record must keep the same order.
 */
#include "clib/file/pack_format.h"

#include "clib/io/byte_reader.h"

namespace clib
{
namespace
{

constexpr std::string_view pack_magic = "sfdb";

} // namespace

bool file_db_header::unserial(byte_span bytes)
{
    if (!file_header::unserial(bytes))
        return false;
    // A second reader starts over on the same bytes and jumps behind the common header, which the
    // base has taken apart.
    byte_reader reader{bytes};
    reader.seek(header_size);
    const std::string_view magic = reader.read_text(pack_magic.size());
    pack_version = reader.read<std::uint8_t>();
    for (std::uint64_t* field : {&table_size, &table_offset, &entry_count, &data_size, &data_offset})
        *field = reader.read<std::uint64_t>();
    // Short input is only noticed here, so a failure may leave the fields changed.
    return reader.ok() && magic == pack_magic;
}

bool file_db_header::serial(sostream& stream) const
{
    return file_header::serial(stream) && stream.write_span(as_bytes(pack_magic)) && stream.write_uchar(pack_version) &&
           stream.write_ulong(table_size) && stream.write_ulong(table_offset) && stream.write_ulong(entry_count) &&
           stream.write_ulong(data_size) && stream.write_ulong(data_offset);
}

// Four numbers of 8 bytes make up `stored_size`. Here `serial` reads, while in the header it
// writes.
bool file_des::serial(sistream& stream)
{
    return stream.read_ulong(key.low) && stream.read_ulong(key.high) && stream.read_ulong(size) &&
           stream.read_ulong(offset);
}

bool file_des::unserial(sostream& stream) const
{
    return stream.write_ulong(key.low) && stream.write_ulong(key.high) && stream.write_ulong(size) &&
           stream.write_ulong(offset);
}

} // namespace clib
