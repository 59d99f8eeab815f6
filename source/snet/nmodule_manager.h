// The registry of protocol modules, the loader of description files, and the handler of the scripts' connections.
// The registry and the loads are for any thread; the processor and the handler's side are the main thread's.
#pragma once

#include "clib/net/ihandle.h"
#include "snet/nmodule.h"

#include <mutex>

namespace clib
{
class call;
class task;
} // namespace clib

namespace clib::snet
{

class nmodule_manager : public ihandle
{
public:
    /// Never destroyed, since a background load may be running; the teardown clears it.
    static nmodule_manager& get_instance();

    void set_process(niprocess* processor) { processor_ = processor; }
    niprocess* get_process() const { return processor_.get(); }

    /// Replaces every module whose range overlaps. False for null, and for a first id above the last.
    bool add(nmodule* module);
    bool remove(std::uint32_t first_id, std::uint32_t last_id);
    bool remove(const nmodule* module);
    ref<nmodule> find_module(std::uint32_t id) const;
    void clear();

    /// Adds the structs and modules of a file of the write root, the read root or the pack. False when it is missing,
    /// and at the first record that is not whole; those before it stay.
    bool load(std::string_view name, bool binary);

    /// The same for a file's bytes.
    bool load_content(byte_span file, bool binary);

    /// Starts `load` on the task worker, and does not report how it ends. False for an empty name, and while one runs.
    bool load_asyc(std::string_view name, bool binary);

    /// The worker's part of that, for either kind of task.
    bool load_run_ex(call* job);
    bool load_run(task* /*job*/) { return load_run_ex(nullptr); }

    /// Writes all structs and modules, without a header, over a file that exists.
    bool save(std::string_view name, bool binary) const;

    /// The module section alone.
    bool read(sistream* stream, bool binary) { return binary ? read_binary(stream) : read_sio(stream); }
    bool read_binary(sistream* stream);
    bool read_sio(sistream* stream);
    bool save(sostream* stream, bool binary) const { return binary ? save_binary(stream) : save_sio(stream); }
    bool save_binary(sostream* stream) const;
    bool save_sio(sostream* stream) const;

    /// A packet that nothing describes is dropped.
    bool receive(session* peer, npackage* package) override;
    void connection(session* peer) override;
    void close(session* peer) override;
    void error(session* peer, std::int32_t flags) override;
    void time_out(session* peer) override;

private:
    vector<ref<nmodule>> all() const;

    ref<niprocess> processor_;

    mutable std::mutex mutex_; // for what follows; never held while the processor runs
    section_table<nmodule> modules_;
    string loading_name_; // empty unless a background load runs
    bool loading_binary_ = false;
};

} // namespace clib::snet
