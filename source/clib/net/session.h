// A connection as handlers, protocols and scripts see it. Main thread only, unless an implementation says more.
#pragma once

#include "clib/net/npackage.h"

#include <initializer_list>

namespace clib
{

class sio_data;

/// Something that asks its manager to be visited on the main thread.
class nevent : public refobject
{
public:
    /// Called once for every registration.
    virtual void nupdate() = 0;

protected:
    /// False when the event is on its manager's list already. Any thread.
    bool mark_registered() { return !registered_.exchange(true); }
    void clear_registered() { registered_ = false; }

private:
    std::atomic<bool> registered_ = false;
};

class session : public nevent
{
public:
    /// What went wrong with a connection; a handler may be given several, or-ed.
    enum error_flag : std::int32_t
    {
        write_error = 1,
        read_error = 2,
        connect_error = 4
    };

    /// The key in a manager's table, and the id that scripts see.
    std::uint32_t get_id() const { return static_cast<std::uint32_t>(get_pid()); }

    void nupdate() override {}

    virtual ref<npackage_header> create_package_header() = 0;
    virtual ref<npackage> create_package() = 0;

    /// Queues the packet, whatever the state of the connection. False for null, for a packet without a header and for
    /// one that is too long.
    virtual bool send(npackage* package) = 0;

    /// Blocks until the connection stands or fails, and raises no event either way.
    virtual bool connect(const char* /*host*/, const char* /*port*/) { return false; }

    /// Blocks only to resolve the host; the handler learns the outcome. A null argument stands for the last one given.
    virtual bool asyc_connect(const char* /*host*/, const char* /*port*/) { return false; }

    /// Does not wait for queued packets. The handler's `close` follows on a later frame.
    virtual void close() {}

    virtual std::uint32_t getsendcount() const { return 0; }
    virtual void clear_send_count() {}

    /// Ends the connection at once and without events; for a teardown.
    virtual void dispose() {}

    /// After this many silent milliseconds a heartbeat goes out, after as many again the handler's `time_out` is
    /// called. The count starts at the next connect or read; 0 stops it.
    virtual void set_time_out(std::uint32_t /*milliseconds*/) {}
    virtual std::uint32_t get_time_out() const { return 0; }

    virtual void clear_send_package() {}
    virtual void clear_receive_package() {}

    /// "address:port" of the peer.
    virtual const char* get_remote_endpoint() { return nullptr; }

    virtual bool is_open() const { return false; }

    /// Sets the socket's no-delay option.
    virtual bool close_delay(bool /*no_delay*/) { return true; }

    /// A packet with a header of that id and an empty body.
    ref<npackage> create_message(std::uint32_t id);

    /// Sends a message whose body is these tagged values.
    bool send_values(std::uint32_t id, std::initializer_list<sio_data> values);
};

} // namespace clib
