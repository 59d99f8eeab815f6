// Records that are stored as a tagged map from field number to value. A record is used by one thread at a time.
//
// A class lists its fields once, its base's first, and every way of filling it works from that list:
//
//     void label::list_fields(field_walk& field)
//     {
//         widget::list_fields(field);
//         field(18, font_name);
//         field.optional(19, font_size);
//     }
#pragma once

#include "clib/data/sio_streaming.h"

namespace clib
{

/// One pass over a record's fields: it either offers them one value, or looks each of them up in a whole map.
class field_walk
{
public:
    /// A number takes the value's low bytes, a string its text. A whole map must have the field, unless it is optional.
    /// True when the field was set.
    template <class T>
    bool operator()(std::uint32_t id, T& target)
    {
        return take_value(find(id, true), target);
    }

    template <class T>
    bool optional(std::uint32_t id, T& target)
    {
        return take_value(find(id, false), target);
    }

    /// A field that belongs to the format, but whose value nothing needs.
    void unused(std::uint32_t id, bool required = true) { find(id, required); }

    /// For a field that is no plain copy: the value that the walk has for it, if any.
    const sio_data* find(std::uint32_t id, bool required);

    /// Takes back the last value found: it goes to a later field of the same number, or fails the whole map.
    void refuse();

    /// Counts a single value as taken even though no field has its number.
    void accept_any();

    /// The map of a whole-map walk; null for a single value, whose maps and lists are lazy readers.
    const sdata_map* whole_map() const { return map_; }

    /// The single value that `find` gave, with its readers.
    const sio_data_buf& single_value() const { return *value_; }

    /// Whether the value was taken, or the map has had every required field so far.
    bool succeeded() const { return succeeded_; }

private:
    friend class field_record;

    field_walk(std::uint32_t id, const sio_data_buf& value) : id_(id), value_(&value) {}
    explicit field_walk(const sdata_map& map) : map_(&map), succeeded_(true) {}

    std::uint32_t id_ = 0;
    const sio_data_buf* value_ = nullptr;
    const sdata_map* map_ = nullptr;
    bool succeeded_ = false;
};

/// The field that a key names: a key of an integer kind names the field of its number; any other key, and a number
/// that no field can have, names none, so a file may carry such keys without their reaching a field.
std::optional<std::uint32_t> field_number(const sio_data& key);

/// The value under a field number, whichever integer tag its key has.
const sio_data* find_field(const sdata_map& map, std::uint32_t id);

class field_record
{
public:
    virtual ~field_record() = default;

    /// Sets one field; false when the record has none of that number.
    bool feild(std::uint32_t id, const sio_data_buf& value);

    /// Sets the fields in stored order, and skips what it doesn't know. False only for null.
    bool unserialize(sdata_map_reader* reader);

    /// Sets the fields in the record's order, and stops with false at the first required one that is missing.
    bool unserialize(const sdata_map* map);

protected:
    virtual void list_fields(field_walk& field) = 0;
};

} // namespace clib
