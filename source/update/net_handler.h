// Owns the connection to the update server, reports its state, and starts and stops the updater with it. Main thread
// only.
#pragma once

#include "clib/net/sample_handle.h"
#include "clib/net/session.h"

namespace clib
{
class net_manager;
}

namespace supdate
{

class net_handler : public clib::sample_handle
{
public:
    static net_handler& instance();

    bool init() override;

    /// Remembers where to connect, and connects. The manager is borrowed until `dispose`.
    void asyc_connect(clib::net_manager* manager, std::string_view host, std::string_view port);

    /// Does nothing while there is a session.
    void connect();

    /// Closes the session; no state is reported.
    void disconnect();

    /// Lets go of the session and the manager.
    void dispose();

    /// Null when there is none; it may still be connecting.
    clib::session* get_session() const { return session_.get(); }

    void set_device_id(std::uint32_t id) { device_id_ = id; }
    std::uint32_t get_device_id() const { return device_id_; }
    void set_state_script(std::string_view name) { state_script_ = name; }

    /// All four ignore a session that is no longer the handler's.
    void connection(clib::session* peer) override;
    bool receive(clib::session* peer, clib::npackage* package) override;
    void close(clib::session* peer) override;
    void error(clib::session* peer, std::int32_t flags) override;

private:
    clib::net_manager* manager_ = nullptr;
    clib::ref<clib::session> session_;
    std::uint32_t device_id_ = 0;
    clib::string state_script_;
    clib::string host_;
    clib::string port_;
};

} // namespace supdate
