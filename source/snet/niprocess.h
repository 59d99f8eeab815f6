// What takes the described messages and the events of the scripts' connections. It is called on the main thread.
#pragma once

#include "clib/memory/refobject.h"

namespace clib
{
class npackage;
class session;
} // namespace clib

namespace clib::snet
{

class nfunction;
class nmodule;

/// Each operation tells whether the message or event found a taker.
class niprocess : public refobject
{
public:
    virtual bool process(session* peer, npackage* package, std::uint32_t id, const nmodule* module,
                         const nfunction* function) = 0;

    virtual bool connection(session* peer) = 0;
    virtual bool close(session* peer) = 0;
    virtual bool error(session* peer, std::int32_t flags) = 0;
    virtual bool time_out(session* peer) = 0;
};

} // namespace clib::snet
