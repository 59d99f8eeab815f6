/*
 * Registers modules by id range, moves them between files and the registry, and routes packets and
 * connection events to the processor. Loading reads the structs first and then the modules from
 * one stream, and saving writes them in that order. A packet's id selects a module, which selects
 * the function and calls the processor. The mutex guards the module table and the state of the
 * background load; it is released before a file is read, since loading adds modules and std::mutex
 * cannot be locked twice by one thread.
 */
#include "snet/nmodule_manager.h"

#include "clib/file/file_content.h"
#include "clib/file/file_header.h"
#include "clib/io/file_stream.h"
#include "clib/net/npackage.h"
#include "clib/task/task_manager.h"
#include "snet/nstruct.h"

namespace clib::snet
{

nmodule_manager& nmodule_manager::get_instance()
{
    static auto* const instance = new nmodule_manager;
    return *instance;
}

// The registry

bool nmodule_manager::add(nmodule* module)
{
    const std::lock_guard lock{mutex_};
    return module && modules_.add(module->get_section(), module);
}

bool nmodule_manager::remove(std::uint32_t first_id, std::uint32_t last_id)
{
    const std::lock_guard lock{mutex_};
    return modules_.remove({.upper = last_id, .lower = first_id});
}

bool nmodule_manager::remove(const nmodule* module)
{
    if (module)
        remove(module->first_id, module->last_id);
    return module != nullptr;
}

ref<nmodule> nmodule_manager::find_module(std::uint32_t id) const
{
    const std::lock_guard lock{mutex_};
    // The result is built before the lock is released, so the caller's reference holds even if
    // another thread removes the module.
    return modules_.find(id);
}

void nmodule_manager::clear()
{
    const std::lock_guard lock{mutex_};
    modules_.clear();
}

vector<ref<nmodule>> nmodule_manager::all() const
{
    // Copies the references so that saving can write without the lock; the modules themselves are
    // shared.
    const std::lock_guard lock{mutex_};
    vector<ref<nmodule>> modules;
    for (const auto& [ids, module] : modules_)
        modules.push_back(module);
    return modules;
}

// Files

bool nmodule_manager::load(std::string_view name, bool binary)
{
    const auto file = file_util::file_content::load(name);
    return file && load_content(file.bytes(), binary);
}

bool nmodule_manager::load_content(byte_span file, bool binary)
{
    const file_util::file_body body{file, file_util::file_type::script};
    simem_stream stream{body.bytes()};
    // Both sections share the stream, so the modules are read only once the structs have been read
    // whole.
    return nstruct_manager::get_instance().read(&stream, binary) && read(&stream, binary);
}

bool nmodule_manager::load_asyc(std::string_view name, bool binary)
{
    const std::lock_guard lock{mutex_};
    // A set loading_name_ marks a load as running, which is why an empty name is refused.
    if (name.empty() || !loading_name_.empty())
        return false;
    loading_name_ = name;
    loading_binary_ = binary;
    // The lock is still held, so a worker that starts at once waits in load_run_ex until this call
    // returns.
    return task_manager::get_instance().add([this](call* job) { return load_run_ex(job); }, {});
}

bool nmodule_manager::load_run_ex(call* /*job*/)
{
    std::unique_lock lock{mutex_};
    const string name = loading_name_;
    const bool binary = loading_binary_;
    // load must run unlocked, since adding a module locks mutex_ again; loading_name_ stays set
    // meanwhile and keeps a second load out.
    lock.unlock();

    const bool loaded = load(name, binary);
    lock.lock();
    loading_name_.clear();
    return loaded;
}

bool nmodule_manager::save(std::string_view name, bool binary) const
{
    sofstream file;
    return file.open(name) && nstruct_manager::get_instance().save(&file, binary) && save(&file, binary) &&
           file.flush() == 0;
}

bool nmodule_manager::read_binary(sistream* stream)
{
    return read_binary_records(stream, reader_into<nmodule>(*this));
}

bool nmodule_manager::read_sio(sistream* stream)
{
    return read_tagged_section(stream, reader_into<nmodule>(*this));
}

bool nmodule_manager::save_binary(sostream* stream) const
{
    return write_binary_records(stream, all());
}

bool nmodule_manager::save_sio(sostream* stream) const
{
    return tagged_records(all())->serializ(stream);
}

// The handler. Each call holds the processor and the module, which a script may replace meanwhile.

bool nmodule_manager::receive(session* peer, npackage* package)
{
    // The temporary reference lives until the call returns; a null processor is refused by
    // nmodule::receive.
    if (const ref<nmodule> module = package ? find_module(package->get_id()) : nullptr)
        module->receive(peer, package, package->get_id(), ref<niprocess>{processor_}.get());
    return true;
}

void nmodule_manager::connection(session* peer)
{
    if (const ref<niprocess> processor = processor_)
        processor->connection(peer);
}

void nmodule_manager::close(session* peer)
{
    if (const ref<niprocess> processor = processor_)
        processor->close(peer);
}

void nmodule_manager::error(session* peer, std::int32_t flags)
{
    if (const ref<niprocess> processor = processor_)
        processor->error(peer, flags);
}

void nmodule_manager::time_out(session* peer)
{
    if (const ref<niprocess> processor = processor_)
        processor->time_out(peer);
}

} // namespace clib::snet
