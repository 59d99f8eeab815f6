#include "clib/data/field_record.h"

namespace clib
{

const sio_data* field_walk::find(std::uint32_t id, bool required)
{
    if (!map_)
    {
        if (succeeded_ || id != id_)
            return nullptr;
        succeeded_ = true;
        return value_;
    }

    const sio_data* value = succeeded_ ? find_field(*map_, id) : nullptr;
    if (!value && required)
        succeeded_ = false;
    return value;
}

void field_walk::refuse()
{
    succeeded_ = false;
}

void field_walk::accept_any()
{
    if (!map_)
        succeeded_ = true;
}

const sio_data* find_field(const sdata_map& map, std::uint32_t id)
{
    for (const auto& [key, value] : map)
    {
        if (key.get_type() < SIO_STRING && key.as<std::uint32_t>() == id)
            return &value;
    }
    return nullptr;
}

bool field_record::feild(std::uint32_t id, const sio_data_buf& value)
{
    field_walk walk{id, value};
    list_fields(walk);
    return walk.succeeded();
}

bool field_record::unserialize(sdata_map_reader* reader)
{
    if (!reader)
        return false;
    for (sio_data_buf key, value; reader->next(key, value);)
        feild(key.as<std::uint32_t>(), value);
    return true;
}

bool field_record::unserialize(const sdata_map* map)
{
    if (!map)
        return false;
    field_walk walk{*map};
    list_fields(walk);
    return walk.succeeded();
}

} // namespace clib
