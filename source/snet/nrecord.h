// What the records of a protocol description share: a binary and a tagged form, and sequences in both.
// A record is built by one thread; once it is registered it is only read.
#pragma once

#include "clib/data/field_record.h"
#include "clib/memory/function_ref.h"

#include <algorithm>

namespace clib::snet
{

/// Here `serial` writes and `unserial` reads. All four give false for null and for a record that is not whole.
class nrecord : public field_record
{
public:
    virtual bool serial(sostream* stream) const = 0;
    virtual bool unserial(sistream* stream) = 0;

    virtual bool serial(sdata_map_writer* writer) const = 0;
    bool unserial(sdata_map_reader* reader);

protected:
    /// For `list_fields`: a field that is a list of records. A broken one among them breaks this record too.
    void list_field(field_walk& field, std::uint32_t id, function_ref<bool(sdata_map_reader*)> read_one);

private:
    bool has_broken_list_ = false;
};

/// Both stop with false at the first record that is missing, or that `read_one` gives false for. The tagged form
/// passes over elements that are no maps.
bool read_binary_records(sistream* stream, function_ref<bool(sistream*)> read_one);
bool read_tagged_records(sio_list_reader& list, function_ref<bool(sdata_map_reader*)> read_one);

/// A tagged section of a file: a list's body, without the list's tag.
bool read_tagged_section(sistream* stream, function_ref<bool(sdata_map_reader*)> read_one);

/// A `read_one` of either form, which makes a new `Record` and adds it to `owner` if it is whole.
template <class Record, class Owner>
auto reader_into(Owner& owner)
{
    return [&owner](auto* source)
    {
        const ref<Record> record = make_ref<Record>();
        const bool whole = record->unserial(source);
        if (whole)
            owner.add(record.get());
        return whole;
    };
}

inline const nrecord& as_record(const nrecord& record)
{
    return record;
}

template <class Record>
const nrecord& as_record(const ref<Record>& record)
{
    return *record;
}

template <class Records>
bool write_binary_records(sostream* stream, const Records& records)
{
    return stream && stream->write_uint(static_cast<std::uint32_t>(records.size())) &&
           std::ranges::all_of(records, [&](const auto& record) { return as_record(record).serial(stream); });
}

template <class Records>
ref<sio_list_writer> tagged_records(const Records& records)
{
    ref<sio_list_writer> list = sio_list_writer::create();
    for (const auto& record : records)
    {
        const ref<sdata_map_writer> fields = sdata_map_writer::create();
        as_record(record).serial(fields.get());
        list->push(fields.get());
    }
    return list;
}

/// Removes the first element that `matches`; false when there is none.
template <class T>
bool erase_first(vector<T>& elements, const auto& matches)
{
    const auto found = std::ranges::find_if(elements, matches);
    if (found == elements.end())
        return false;
    elements.erase(found);
    return true;
}

} // namespace clib::snet
