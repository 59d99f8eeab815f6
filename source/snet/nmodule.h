// A named group of messages within a range of ids. Threads: as for every `nrecord`.
#pragma once

#include "clib/net/section.h"
#include "snet/nfunction.h"
#include "snet/niprocess.h"

namespace clib::snet
{

class nmodule : public refobject, public nrecord
{
public:
    section get_section() const { return {.upper = last_id, .lower = first_id}; }

    /// The first match, or null.
    ref<nfunction> get_function(std::uint32_t id) const;
    ref<nfunction> get_function(std::string_view function_name) const;

    /// Replaces a function of the same name, whatever its id. False for null.
    bool add(nfunction* function);
    bool remove(std::uint32_t id);
    bool remove(const nfunction* function);
    void clear() { functions_.clear(); }

    /// Hands the packet to the processor, if the module has a function of that id.
    bool receive(session* peer, npackage* package, std::uint32_t id, niprocess* processor) const;

    using nrecord::unserial;
    bool serial(sostream* stream) const override;
    bool unserial(sistream* stream) override;
    bool serial(sdata_map_writer* writer) const override;

    string name; ///< the path of the Lua table that holds the module's functions
    std::uint32_t first_id = 0;
    std::uint32_t last_id = 0;

protected:
    void list_fields(field_walk& field) override;

private:
    vector<ref<nfunction>> functions_;
};

} // namespace clib::snet
