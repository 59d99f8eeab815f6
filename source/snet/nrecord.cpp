/*
 * Reads records from binary or tagged sources, handing each one of a sequence to a callback and
 * stopping at the first that fails. File sections and list fields share the same tagged loop.
 * `list_field` returns nothing, so it leaves a failure in `has_broken_list_`, which ends the loop
 * in `unserial` and becomes its result.
 */
#include "snet/nrecord.h"

namespace clib::snet
{

bool nrecord::unserial(sdata_map_reader* reader)
{
    // Without this reset, one broken read would make later reads of the same object fail before
    // their first field.
    has_broken_list_ = false;
    if (!reader)
        return false;
    for (sio_data_buf key, value; reader->entries_left() > 0 && !has_broken_list_;)
    {
        if (!reader->next(key, value))
            return false;
        // A key that is no field number is skipped, and the record still counts as whole.
        if (const std::optional<std::uint32_t> id = field_number(key))
            feild(*id, value);
    }
    return !has_broken_list_;
}

void nrecord::list_field(field_walk& field, std::uint32_t id, function_ref<bool(sdata_map_reader*)> read_one)
{
    const sio_data* const value = field.find(id, false);
    if (auto* const list = value ? dynamic_cast<sio_list_reader*>(value->get_list()) : nullptr)
        has_broken_list_ = !read_tagged_records(*list, read_one);
}

bool read_binary_records(sistream* stream, function_ref<bool(sistream*)> read_one)
{
    std::uint32_t left = 0;
    if (!stream || !stream->read_uint(left))
        return false;
    // The count drops only after a success: if the third of 5 records fails, 3 are left and the
    // result is false.
    while (left > 0 && read_one(stream))
        --left;
    return left == 0;
}

bool read_tagged_records(sio_list_reader& list, function_ref<bool(sdata_map_reader*)> read_one)
{
    for (sio_data_buf element; list.entries_left() > 0;)
    {
        if (!list.next(element))
            return false;
        if (sdata_map_reader* const fields = element.get_map_reader(); fields && !read_one(fields))
            return false;
    }
    return true;
}

bool read_tagged_section(sistream* stream, function_ref<bool(sdata_map_reader*)> read_one)
{
    sio_list_reader list;
    return stream && list.unserial(stream) && read_tagged_records(list, read_one);
}

} // namespace clib::snet
