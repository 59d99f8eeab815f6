#include "update/op_data.h"

namespace supdate
{

void op_data::list_fields(clib::field_walk& field)
{
    field(1, id);
    field(2, type);
    field(3, path);
    field(4, extra);
}

bool op_data::serial(clib::sdata_map_writer* writer) const
{
    return writer && writer->write(1u, id) && writer->write(2u, type) && writer->write(3u, path) &&
           writer->write(4u, extra);
}

bool op_data::unserial(clib::sistream* stream)
{
    path.clear();
    return stream && stream->read_uint(id) && stream->read_uchar(type) && stream->read_string(path) &&
           stream->read_uint(extra);
}

bool op_data::serial(clib::sostream* stream) const
{
    return stream && stream->write_uint(id) && stream->write_uchar(type) && stream->write_string(path) &&
           stream->write_uint(extra);
}

} // namespace supdate
