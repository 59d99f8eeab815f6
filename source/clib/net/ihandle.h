// What a connection reports to. It is called on the main thread, and outlives the connections that point to it.
#pragma once

#include <cstdint>

namespace clib
{

class npackage;
class session;

/// For one connection the order is: at most one `connection`, packets and errors, at most one `close`.
class ihandle
{
public:
    virtual ~ihandle() = default;

    /// An asynchronous connect has succeeded, or a server has accepted the connection.
    virtual void connection(session* peer) = 0;
    virtual void close(session* peer) = 0;

    /// Take a reference to keep the packet. Connections ignore the result.
    virtual bool receive(session* peer, npackage* package) = 0;

    /// `flags` are of `session::error_flag`. A `close` follows, except after a failed connect.
    virtual void error(session* peer, std::int32_t flags) = 0;

    /// Only for connections that asked with `client::set_empty_event`.
    virtual void send_empty(session* /*peer*/) {}

    /// The peer has been silent, or the connect is taking too long. The connection stays as it is.
    virtual void time_out(session* peer) = 0;
};

} // namespace clib
