/*
 * Stores and restores a message description, adding name, id and flag after the parameters that
 * the base class handles; the binary form depends on that order, the tagged form on the keys.
 */
#include "snet/nfunction.h"

namespace clib::snet
{
namespace
{

// Key 0 of the same map holds the parameters.
constexpr std::int32_t name_key = 2;
constexpr std::int32_t id_key = 3;
constexpr std::int32_t flag_key = 4;

} // namespace

bool nfunction::serial(sostream* stream) const
{
    return nparam_container::serial(stream) && stream->write_string(name) && stream->write_uint(id) &&
           stream->write_bool(flag);
}

bool nfunction::unserial(sistream* stream)
{
    return nparam_container::unserial(stream) && stream->read_string(name) && stream->read_uint(id) &&
           stream->read_bool(flag);
}

bool nfunction::serial(sdata_map_writer* writer) const
{
    // The cast writes an id above 2147483647 as a negative number, 4294967295 as -1.
    return nparam_container::serial(writer) && writer->write(name_key, name) &&
           writer->write(id_key, static_cast<std::int32_t>(id)) && writer->write(flag_key, flag);
}

void nfunction::list_fields(field_walk& field)
{
    nparam_container::list_fields(field);
    field(name_key, name);
    field(id_key, id);
    field(flag_key, flag);
}

} // namespace clib::snet
