// The parameters of a message and the fields of a struct. Threads: as for every `nrecord`.
#pragma once

#include "snet/nrecord.h"

namespace clib::snet
{

class nparam : public nrecord
{
public:
    /// Type codes are the tags of tagged values, except that this one stands for the struct named by `type_name`.
    static constexpr std::int32_t struct_type = SIO_POINTER;

    /// The list flag of a parameter that is a list of its type.
    static constexpr std::uint32_t list_of_type = 2;

    nparam() = default;

    /// A copy leaves the flag behind.
    nparam(const nparam& other) : nrecord() { *this = other; }
    nparam& operator=(const nparam& other);

    bool operator==(const nparam& other) const { return name == other.name; }
    bool is_list() const { return list_flag == list_of_type; }

    using nrecord::unserial;
    bool serial(sostream* stream) const override;
    bool unserial(sistream* stream) override;
    bool serial(sdata_map_writer* writer) const override;

    string name;
    string type_name;
    std::int32_t type = SIO_INT;
    std::uint32_t list_flag = 0;
    std::int32_t index = 0; ///< from 1; the key of a field on the wire
    bool flag = false;      ///< stored, and without meaning here

protected:
    void list_fields(field_walk& field) override;
};

/// Reading keeps what the file holds: its indexes, and also repeated names.
class nparam_container : public nrecord
{
public:
    /// Gives the parameter the next index. False when its name is taken.
    bool add(nparam parameter);

    /// The first match, or null.
    const nparam* find(std::int32_t index) const;
    const nparam* find(std::string_view name) const;

    bool get(std::int32_t index, nparam& parameter) const;
    bool get(const char* name, nparam& parameter) const;

    /// The others keep their indexes.
    bool remove(std::int32_t index);
    bool remove(std::string_view name);
    bool remove(const nparam& parameter) { return remove(parameter.name); }

    const vector<nparam>& get_params() const { return parameters_; }

    using nrecord::unserial;
    bool serial(sostream* stream) const override;
    bool unserial(sistream* stream) override;
    bool serial(sdata_map_writer* writer) const override;

protected:
    void list_fields(field_walk& field) override;

private:
    bool read_parameter(nparam& parameter, auto* source);

    vector<nparam> parameters_;
};

} // namespace clib::snet
