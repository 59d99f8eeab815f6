/*
 * Describes single parameters and the ordered containers of them that hold a message's or struct's
 * fields. A parameter is stored in a binary form of fixed order or in a tagged form of numbered
 * keys; the container wraps either into a list of records. New parameters come in through add,
 * which numbers them, while stored ones come in through read_parameter, which keeps their index.
 * Pointers from find lead into the container's own storage and must not be used after it changes.
 */
#include "snet/nparam.h"

namespace clib::snet
{
namespace
{

// The keys of a parameter's tagged form.
constexpr std::int32_t name_key = 0;
constexpr std::int32_t type_name_key = 1;
constexpr std::int32_t type_key = 2;
constexpr std::int32_t list_flag_key = 3;
constexpr std::int32_t index_key = 4;
constexpr std::int32_t flag_key = 5;

// Where a container lies in the map of its function or struct.
constexpr std::int32_t parameters_key = 0;

bool copy_found(const nparam* found, nparam& parameter)
{
    if (found)
        parameter = *found;
    return found != nullptr;
}

} // namespace

// Copies everything but the flag, which is cleared even when a parameter is assigned to itself. A
// copy obtained through get therefore has a false flag, whatever the stored one has.
nparam& nparam::operator=(const nparam& other) // NOLINT(bugprone-unhandled-self-assignment)
{
    name = other.name;
    type_name = other.type_name;
    type = other.type;
    list_flag = other.list_flag;
    index = other.index;
    flag = false;
    return *this;
}

bool nparam::serial(sostream* stream) const
{
    // Only the low 16 bits of type and list_flag are written, and unserial must read the same
    // order and widths.
    return stream && stream->write_string(name) && stream->write_string(type_name) &&
           stream->write_ushort(static_cast<std::uint16_t>(type)) &&
           stream->write_ushort(static_cast<std::uint16_t>(list_flag)) && stream->write_int(index) &&
           stream->write_bool(flag);
}

bool nparam::unserial(sistream* stream)
{
    std::uint16_t stored_type = 0;
    std::uint16_t stored_list_flag = 0;
    if (!(stream && stream->read_string(name) && stream->read_string(type_name) && stream->read_ushort(stored_type) &&
          stream->read_ushort(stored_list_flag) && stream->read_int(index) && stream->read_bool(flag)))
        return false;
    type = stored_type;
    list_flag = stored_list_flag;
    return true;
}

bool nparam::serial(sdata_map_writer* writer) const
{
    return writer && writer->write(name_key, name) && writer->write(type_name_key, type_name) &&
           writer->write(type_key, type) && writer->write(list_flag_key, static_cast<std::int32_t>(list_flag)) &&
           writer->write(index_key, index) && writer->write(flag_key, flag);
}

void nparam::list_fields(field_walk& field)
{
    field(name_key, name);
    field(type_name_key, type_name);
    field(type_key, type);
    field(list_flag_key, list_flag);
    field(index_key, index);
    field(flag_key, flag);
    field.accept_any();
}

bool nparam_container::add(nparam parameter)
{
    if (find(parameter.name))
        return false;
    // Overwrites the caller's index and counts from 1: the third parameter added to a new
    // container gets 3.
    parameter.index = static_cast<std::int32_t>(parameters_.size() + 1);
    parameters_.push_back(parameter);
    return true;
}

const nparam* nparam_container::find(std::int32_t index) const
{
    const auto found = std::ranges::find(parameters_, index, &nparam::index);
    return found == parameters_.end() ? nullptr : &*found;
}

const nparam* nparam_container::find(std::string_view name) const
{
    const auto found = std::ranges::find(parameters_, name, &nparam::name);
    return found == parameters_.end() ? nullptr : &*found;
}

bool nparam_container::get(std::int32_t index, nparam& parameter) const
{
    return copy_found(find(index), parameter);
}

bool nparam_container::get(const char* name, nparam& parameter) const
{
    // The null check must come first, since a string_view cannot be built from a null pointer.
    return name && copy_found(find(name), parameter);
}

bool nparam_container::remove(std::int32_t index)
{
    return erase_first(parameters_, [&](const nparam& parameter) { return parameter.index == index; });
}

bool nparam_container::remove(std::string_view name)
{
    return erase_first(parameters_, [&](const nparam& parameter) { return parameter.name == name; });
}

// Serves both forms: the type of the source picks the overload of unserial. A record that is not
// whole is not added, and a whole one does not pass through add, so its name is not checked
// against the others.
bool nparam_container::read_parameter(nparam& parameter, auto* source)
{
    const bool whole = parameter.unserial(source);
    if (whole)
        parameters_.push_back(parameter);
    return whole;
}

bool nparam_container::serial(sostream* stream) const
{
    return write_binary_records(stream, parameters_);
}

bool nparam_container::unserial(sistream* stream)
{
    // Appends to what the container already holds; each record starts from a fresh parameter.
    return read_binary_records(stream,
                               [this](sistream* source)
                               {
                                   nparam fresh;
                                   return read_parameter(fresh, source);
                               });
}

bool nparam_container::serial(sdata_map_writer* writer) const
{
    return writer && writer->write(parameters_key, tagged_records(parameters_).get());
}

void nparam_container::list_fields(field_walk& field)
{
    // If the first element has the type name "item" and the second has no such key, the second
    // gets "item" too.
    nparam running; // a key that an element lacks keeps the value of the element before it
    list_field(field, parameters_key, [&](sdata_map_reader* source) { return read_parameter(running, source); });
}

} // namespace clib::snet
