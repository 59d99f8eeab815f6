/*
 * Holds a module's functions, finds them by id or name, and passes packets on to the processor.
 * Functions are kept in a plain sequence searched from the front, so of several with the same id
 * the earliest in it wins. Lookups return owning references, which keep a function alive while the
 * list changes. The binary form relies on the same field order in writing and reading, the tagged
 * form on the keys.
 */
#include "snet/nmodule.h"

namespace clib::snet
{
namespace
{

constexpr std::int32_t name_key = 0;
constexpr std::int32_t first_id_key = 1;
constexpr std::int32_t last_id_key = 2;
constexpr std::int32_t functions_key = 3;

} // namespace

ref<nfunction> nmodule::get_function(std::uint32_t id) const
{
    const auto found = std::ranges::find(functions_, id, &nfunction::id);
    return found == functions_.end() ? nullptr : *found;
}

ref<nfunction> nmodule::get_function(std::string_view function_name) const
{
    const auto found = std::ranges::find(functions_, function_name, &nfunction::name);
    return found == functions_.end() ? nullptr : *found;
}

bool nmodule::add(nfunction* function)
{
    // Own the function before removing anything: it may be the held one itself, whose last
    // reference the removal could drop.
    ref<nfunction> added{function};
    if (!added)
        return false;
    remove(get_function(added->name).get());
    // A replacement goes to the end, so replacing the first of two functions puts the new one
    // second.
    functions_.push_back(std::move(added));
    return true;
}

bool nmodule::remove(std::uint32_t id)
{
    return remove(get_function(id).get());
}

bool nmodule::remove(const nfunction* function)
{
    // Compares addresses, so an equal but separate function is not removed.
    return function && erase_first(functions_, [&](const ref<nfunction>& held) { return held == function; });
}

bool nmodule::receive(session* peer, npackage* package, std::uint32_t id, niprocess* processor) const
{
    // The reference is held across the call, so the function survives even if the module drops it
    // meanwhile.
    const ref<nfunction> function = peer && processor ? get_function(id) : nullptr;
    return function && processor->process(peer, package, id, this, function.get());
}

bool nmodule::serial(sostream* stream) const
{
    return stream && stream->write_string(name) && stream->write_uint(first_id) && stream->write_uint(last_id) &&
           write_binary_records(stream, functions_);
}

bool nmodule::unserial(sistream* stream)
{
    return stream && stream->read_string(name) && stream->read_uint(first_id) && stream->read_uint(last_id) &&
           read_binary_records(stream, reader_into<nfunction>(*this));
}

bool nmodule::serial(sdata_map_writer* writer) const
{
    return writer && writer->write(name_key, name) && writer->write(first_id_key, first_id) &&
           writer->write(last_id_key, last_id) && writer->write(functions_key, tagged_records(functions_).get());
}

void nmodule::list_fields(field_walk& field)
{
    field(name_key, name);
    field(first_id_key, first_id);
    field(last_id_key, last_id);
    list_field(field, functions_key, reader_into<nfunction>(*this));
}

} // namespace clib::snet
