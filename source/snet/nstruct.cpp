/*
 * Reads and writes structs, which are parameter lists with a name and a parent, and registers them
 * by name. Loading hands each whole record to `add` but leaves its parent as a mere name, since
 * the parent may come later in the file; `init` has to follow to turn names into references. The
 * mutex guards the map and not the structs in it, and walks over the registry use the copy that
 * `all` makes.
 */
#include "snet/nstruct.h"

namespace clib::snet
{
namespace
{

constexpr std::int32_t name_key = 2;
constexpr std::int32_t parent_name_key = 3;

} // namespace

bool nstruct::init()
{
    // When no struct has that name, the recorded name stays, so a later call can still resolve it.
    if (const ref<nstruct> parent = nstruct_manager::get_instance().find(parent_name_))
        change_partent(parent.get());
    return true;
}

void nstruct::change_partent(nstruct* parent)
{
    parent_ = parent;
    parent_name_ = parent ? parent->name : string{};
}

void nstruct::set_partent_name(const char* parent_name)
{
    change_partent(nstruct_manager::get_instance().find(text_or_empty(parent_name)).get());
}

bool nstruct::serial(sostream* stream) const
{
    // The base call comes first because it gives false for a null stream, before the later terms
    // use it. `unserial` has to read in this same order.
    return nparam_container::serial(stream) && stream->write_string(name) && stream->write_string(parent_name_);
}

bool nstruct::unserial(sistream* stream)
{
    return nparam_container::unserial(stream) && stream->read_string(name) && stream->read_string(parent_name_);
}

bool nstruct::serial(sdata_map_writer* writer) const
{
    return nparam_container::serial(writer) && writer->write(name_key, name) &&
           writer->write(parent_name_key, parent_name_);
}

void nstruct::list_fields(field_walk& field)
{
    nparam_container::list_fields(field);
    field(name_key, name);
    field(parent_name_key, parent_name_);
}

nstruct_manager& nstruct_manager::get_instance()
{
    static auto* const instance = new nstruct_manager;
    return *instance;
}

bool nstruct_manager::add(nstruct* described)
{
    if (!described || described->name.empty())
        return false;
    const std::lock_guard lock{mutex_};
    // The key is a copy of the name as it is now; changing `name` afterwards does not move the
    // entry.
    structs_.insert_or_assign(described->name, ref<nstruct>{described});
    return true;
}

bool nstruct_manager::remove(std::string_view name)
{
    const std::lock_guard lock{mutex_};
    return structs_.erase(string{name}) != 0;
}

ref<nstruct> nstruct_manager::find(std::string_view name) const
{
    const std::lock_guard lock{mutex_};
    const auto found = structs_.find(name);
    return found == structs_.end() ? nullptr : found->second;
}

void nstruct_manager::clear()
{
    const std::lock_guard lock{mutex_};
    structs_.clear();
}

void nstruct_manager::init()
{
    // Each `init` calls `find`, which takes the mutex, so a walk that held the lock itself would
    // deadlock.
    for (const ref<nstruct>& described : all())
        described->init();
}

bool nstruct_manager::read_binary(sistream* stream)
{
    // The reader ignores the result of `add`: a whole struct with an empty name is dropped, and
    // reading goes on.
    return read_binary_records(stream, reader_into<nstruct>(*this));
}

bool nstruct_manager::read_sio(sistream* stream)
{
    return read_tagged_section(stream, reader_into<nstruct>(*this));
}

bool nstruct_manager::save_binary(sostream* stream) const
{
    return write_binary_records(stream, all());
}

bool nstruct_manager::save_sio(sostream* stream) const
{
    return tagged_records(all())->serializ(stream);
}

vector<ref<nstruct>> nstruct_manager::all() const
{
    const std::lock_guard lock{mutex_};
    vector<ref<nstruct>> structs;
    for (const auto& [name, described] : structs_)
        structs.push_back(described);
    return structs;
}

} // namespace clib::snet
