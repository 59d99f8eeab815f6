#include "clib/data/sio_containers.h"

#include "clib/data/sio_body.h"

#include <algorithm>

namespace clib
{

bool sdata_map::write(const sio_data& key, const sio_data& value)
{
    pairs_.insert_or_assign(key, value);
    return true;
}

const sio_data* sdata_map::find(const sio_data& key) const
{
    const auto found = pairs_.find(key);
    return found != pairs_.end() ? &found->second : nullptr;
}

bool sdata_map::serializ(sostream* stream) const
{
    sio_body_writer body;
    const bool whole =
        std::all_of(begin(), end(), [&](const auto& pair) { return body.add(pair.first, &pair.second); });
    return body.write_to(stream) && whole;
}

bool sdata_map::unserial(sistream* stream)
{
    sio_body_reader body;
    if (!body.open(stream))
        return false;
    sio_data key;
    sio_data value;
    while (body.entries_left() > 0)
    {
        if (!body.next(key, &value))
            return false;
        // A NaN key equals nothing: its pair could never be found, and many of them would pile up in one bucket.
        if (key == key) // NOLINT(misc-redundant-expression)
            write(key, value);
    }
    return true;
}

bool sio_list::push(const sio_data& value)
{
    elements_.push_back(value);
    return true;
}

bool sio_list::wite(std::size_t index, const sio_data& value)
{
    elements_.insert(begin() + static_cast<std::ptrdiff_t>(std::min(index, elements_.size())), value);
    return true;
}

bool sio_list::serializ(sostream* stream) const
{
    sio_body_writer body;
    const bool whole = std::all_of(begin(), end(), [&](const sio_data& element) { return body.add(element); });
    return body.write_to(stream) && whole;
}

bool sio_list::unserial(sistream* stream)
{
    sio_body_reader body;
    if (!body.open(stream))
        return false;
    while (body.entries_left() > 0)
    {
        sio_data element;
        if (!body.next(element))
            return false;
        elements_.push_back(std::move(element));
    }
    return true;
}

bool slist::push(refobject* shared)
{
    if (shared)
        objects_.emplace_back(shared);
    return shared != nullptr;
}

} // namespace clib
