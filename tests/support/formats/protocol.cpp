/*
 * Writes a protocol description in two forms, one of plain counted records and one of tagged
 * values. Both walk the same tree, from modules to functions to parameters and from structs to
 * fields, with one writer for each level. Parameters pass through indexed() on the way in either
 * form, so the two agree on the numbering. A change to what a record holds has to be made in both
 * writers.
 */
#include "support/formats/protocol.h"

#include "support/formats/bytes.h"
#include "support/formats/tagged.h"

namespace test::protocol
{
namespace
{

// The value both forms put in a parameter's flags when it is a list; otherwise the flags are 0.
constexpr int list_flag = 2;

// Works on a copy, so the description keeps its zeros and can be written again.
std::vector<parameter> indexed(std::vector<parameter> parameters)
{
    int position = 0;
    for (parameter& each : parameters)
    {
        // Moves on for explicit indices too: 0, 5, 0 becomes 1, 5, 3.
        ++position;
        each.index = each.index != 0 ? each.index : position;
    }
    return parameters;
}

// The binary form

std::string counted(const std::string& text)
{
    return u16(std::ssize(text)) + text;
}

// The count comes first in four bytes, so an empty vector still writes a zero count.
template <class Record>
std::string binary_records(const std::vector<Record>& records, std::string (*write)(const Record&))
{
    std::string bytes = u32(std::ssize(records));
    for (const Record& record : records)
        bytes += write(record);
    return bytes;
}

std::string binary_parameter(const parameter& each)
{
    return counted(each.name) + counted(each.struct_name) + u16(static_cast<int>(each.code)) +
           u16(each.is_list ? list_flag : 0) + u32(each.index) + u8(0);
}

// Fields come before the names here, as they do under key 0 of the tagged form.
std::string binary_struct(const structure& each)
{
    return binary_records(indexed(each.fields), binary_parameter) + counted(each.name) + counted(each.parent);
}

std::string binary_function(const function& each)
{
    return binary_records(indexed(each.parameters), binary_parameter) + counted(each.name) + u32(each.id) + u8(1);
}

std::string binary_module(const module& each)
{
    return counted(each.name) + u32(each.first_id) + u32(each.last_id) +
           binary_records(each.functions, binary_function);
}

// The tagged form

std::string fields(const std::vector<std::pair<int, std::string>>& numbered)
{
    tagged::pairs entries;
    for (const auto& [key, value] : numbered)
        entries.emplace_back(tagged::int32(key), value);
    return tagged::map(entries);
}

// The tagged counterpart of binary_records; tagged::list supplies the count.
template <class Record>
std::string tagged_records(const std::vector<Record>& records, std::string (*write)(const Record&))
{
    std::vector<std::string> elements;
    elements.reserve(records.size());
    for (const Record& record : records)
        elements.push_back(write(record));
    return tagged::list(elements);
}

std::string tagged_parameter(const parameter& each)
{
    return fields({{0, tagged::text(each.name)},
                   {1, tagged::text(each.struct_name)},
                   {2, tagged::int32(static_cast<int>(each.code))},
                   {3, tagged::int32(each.is_list ? list_flag : 0)},
                   {4, tagged::int32(each.index)},
                   {5, tagged::boolean(false)}});
}

// Key 1 is not written, here or for functions; the keys are explicit, so the gap has to be kept.
std::string tagged_struct(const structure& each)
{
    return fields({{0, tagged_records(indexed(each.fields), tagged_parameter)},
                   {2, tagged::text(each.name)},
                   {3, tagged::text(each.parent)}});
}

std::string tagged_function(const function& each)
{
    return fields({{0, tagged_records(indexed(each.parameters), tagged_parameter)},
                   {2, tagged::text(each.name)},
                   {3, tagged::int32(static_cast<std::int32_t>(each.id))},
                   {4, tagged::boolean(true)}});
}

std::string tagged_module(const module& each)
{
    return fields({{0, tagged::text(each.name)},
                   {1, tagged::uint32(each.first_id)},
                   {2, tagged::uint32(each.last_id)},
                   {3, tagged_records(each.functions, tagged_function)}});
}

} // namespace

// Leaves the index at 0, so the parameter is numbered by its place.
parameter holding(std::string name, std::string struct_name)
{
    return {std::move(name), type::structure, std::move(struct_name)};
}

// Changes only the flag; the element's type and struct name stay and describe what the list holds.
parameter list_of(parameter element)
{
    element.is_list = true;
    return element;
}

// Both functions have ids within the module's range and take no parameters.
module upload_module()
{
    return {"upload", 65700, 65800, {{"on_request", 65703}, {"on_chunk", 65704}}};
}

std::string description::binary() const
{
    return binary_records(structs, binary_struct) + binary_records(modules, binary_module);
}

// The tag of a list is exactly one byte, so substr(1) leaves its size, count and elements. An
// empty description gives the bytes 60 60 60 60, two for each section.
std::string description::tagged() const
{
    // A section is a list without its tag byte.
    return tagged_records(structs, tagged_struct).substr(1) + tagged_records(modules, tagged_module).substr(1);
}

} // namespace test::protocol
