#include "clib/data/field_record.h"

#include <utility>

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

std::optional<std::uint32_t> field_number(const sio_data& key)
{
    const std::optional<std::int64_t> number = key.get_integer();
    if (!number || !std::in_range<std::uint32_t>(*number))
        return std::nullopt;
    return static_cast<std::uint32_t>(*number);
}

const sio_data* find_field(const sdata_map& map, std::uint32_t id)
{
    for (const auto& [key, value] : map)
    {
        if (field_number(key) == id)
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
    {
        if (const std::optional<std::uint32_t> id = field_number(key))
            feild(*id, value);
    }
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
