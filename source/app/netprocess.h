// The bridge between connections and scripts: a received message calls the Lua function that its description names,
// and a script's arguments become a message. Main thread only.
#pragma once

#include "snet/niprocess.h"
#include "upfile/nupdatefile.h"

#include <lua.hpp>

namespace app
{

class netprocess : public clib::snet::niprocess
{
public:
    /// Names the Lua functions of the four events; null keeps the stored name.
    void set_event(const char* on_connection, const char* on_error, const char* on_close, const char* on_time_out);

    /// Sends the message of that id, with the values on the stack from index 3 on. False, with nothing sent, without a
    /// session or a description, and for values that are nested too deeply or too long for a packet.
    static bool send(clib::session* peer, std::uint32_t id, lua_State* L);

    /// Calls "module.function" with a value for each parameter; the upload protocol takes its own ids instead. True
    /// when the function was called, even if it failed.
    bool process(clib::session* peer, clib::npackage* package, std::uint32_t id, const clib::snet::nmodule* module,
                 const clib::snet::nfunction* function) override;

    /// Each passes the session's id and a handle of it, and gives true when the function ran without an error.
    bool connection(clib::session* peer) override;
    bool close(clib::session* peer) override;
    bool error(clib::session* peer, std::int32_t flags) override;
    bool time_out(clib::session* peer) override;

private:
    clib::string connection_function_;
    clib::string close_function_;
    clib::string error_function_;
    clib::string time_out_function_;
    upfile::nupdatefile uploads_;
};

} // namespace app
