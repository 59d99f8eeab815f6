#include "clib/net/sample_handle.h"

#include "clib/net/session.h"

namespace clib
{

bool sample_handle::add(nmodule* module)
{
    return _add(module);
}

bool sample_handle::_add(ref<nmodule> module)
{
    if (!module)
        return false;
    const section ids = module->get_section();
    return modules_.add(ids, std::move(module));
}

bool sample_handle::receive(session* peer, npackage* package)
{
    if (const ref<nmodule> module = package ? modules_.find(package->get_id()) : nullptr)
        module->dispatch(peer, package);
    return true;
}

void sample_handle::time_out(session* peer)
{
    if (peer)
        peer->close();
}

} // namespace clib
