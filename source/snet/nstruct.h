// Named groups of fields that parameters refer to, and their registry. The registry is for any thread.
#pragma once

#include "snet/nparam.h"

#include <mutex>

namespace clib::snet
{

/// The parent is only recorded: it adds no fields.
class nstruct : public refobject, public nparam_container
{
public:
    /// Attaches the registered struct that has the parent's name, if there is one.
    bool init();

    void change_partent(nstruct* parent);

    /// An unknown name, like null, leaves neither a parent nor a parent's name.
    void set_partent_name(const char* parent_name);

    nstruct* get_partent() const { return parent_.get(); }
    const string& get_partent_name() const { return parent_name_; }

    using nrecord::unserial;
    bool serial(sostream* stream) const override;
    bool unserial(sistream* stream) override;
    bool serial(sdata_map_writer* writer) const override;

    string name;

protected:
    void list_fields(field_walk& field) override;

private:
    ref<nstruct> parent_;
    string parent_name_;
};

class nstruct_manager
{
public:
    /// Never destroyed, since a background load may be running; the teardown clears it.
    static nstruct_manager& get_instance();

    /// Replaces a struct of the same name. False for null and for an empty name.
    bool add(nstruct* described);
    bool remove(std::string_view name);
    bool remove(const nstruct* described) { return described && remove(described->name); }
    ref<nstruct> find(std::string_view name) const;
    void clear();

    /// Resolves the parents of all structs.
    void init();

    /// Reading stops with false at the first struct that is not whole; those before it stay.
    bool read(sistream* stream, bool binary) { return binary ? read_binary(stream) : read_sio(stream); }
    bool read_binary(sistream* stream);
    bool read_sio(sistream* stream);

    bool save(sostream* stream, bool binary) const { return binary ? save_binary(stream) : save_sio(stream); }
    bool save_binary(sostream* stream) const;
    bool save_sio(sostream* stream) const;

private:
    vector<ref<nstruct>> all() const;

    mutable std::mutex mutex_;
    map<string, ref<nstruct>> structs_;
};

} // namespace clib::snet
