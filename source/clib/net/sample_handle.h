// A handler that routes each packet to the module registered for its id. Main thread only.
#pragma once

#include "clib/net/ihandle.h"
#include "clib/net/section.h"

#include <algorithm>

namespace clib
{

/// A protocol that owns a range of message ids.
class nmodule : public refobject
{
public:
    /// The bounds may come in either order.
    nmodule(std::uint32_t a, std::uint32_t b) : ids_{.upper = std::max(a, b), .lower = std::min(a, b)} {}

    section get_section() const { return ids_; }

    /// True when the packet was understood.
    virtual bool dispatch(session* peer, npackage* package) = 0;

private:
    section ids_;
};

class sample_handle : public ihandle
{
public:
    /// Where a subclass registers its modules.
    virtual bool init() { return true; }
    virtual void clear() { modules_.clear(); }

    /// Replaces the modules whose ranges overlap the new one's. False for null.
    bool add(nmodule* module);

    /// The same, taking over the caller's reference.
    bool _add(ref<nmodule> module);

    bool remove(section ids) { return modules_.remove(ids); }
    bool remove(std::uint32_t id) { return remove(section{id, id}); }
    bool remove(const nmodule* module) { return module && remove(module->get_section()); }

    nmodule* find(std::uint32_t id) const { return modules_.find(id).get(); }

    /// A packet that no module covers is dropped.
    bool receive(session* peer, npackage* package) override;

    void connection(session* /*peer*/) override {}
    void close(session* /*peer*/) override {}
    void error(session* /*peer*/, std::int32_t /*flags*/) override {}

    /// Closes the connection.
    void time_out(session* peer) override;

private:
    section_table<nmodule> modules_;
};

} // namespace clib
