// One TCP connection. Its reads, writes and timer run on an I/O thread; its handler is called on the main thread, by
// `nupdate`. Connecting, `set_handle` and `nupdate` are for the main thread, everything else for any thread.
#pragma once

#include "clib/net/io_service.h"
#include "clib/net/package_framer.h"
#include "clib/net/send_queue.h"

#include <mutex>

namespace clib
{

class iclient_manager;
class ifactory;
class ihandle;
class manager_link;

/// Every operation in progress holds a reference, so a connection lives until its last one has completed.
class client : public session
{
public:
    /// The manager and the handler may be null; without a factory the packets are the plain ones.
    client(service_wrap& service, iclient_manager* manager, ihandle* handler, ifactory* factory);
    ~client() override;

    ref<npackage_header> create_package_header() override;
    ref<npackage> create_package() override;
    bool send(npackage* package) override;

    /// Both give false unless the connection is new or its last connect failed.
    bool connect(const char* host, const char* port) override;
    bool asyc_connect(const char* host, const char* port) override;

    void close() override;
    void dispose() override;
    bool is_open() const override;

    void set_time_out(std::uint32_t milliseconds) override;
    std::uint32_t get_time_out() const override;

    void clear_send_package() override;
    void clear_receive_package() override;

    /// Empty while there is no peer.
    const char* get_remote_endpoint() override;
    bool close_delay(bool no_delay) override;

    /// Null keeps the present handler.
    void set_handle(ihandle* handler);

    /// Asks for `ihandle::send_empty` whenever an update finds nothing waiting to be sent. It cannot be switched off.
    void set_empty_event(bool enable);

    /// For a server: it accepts into the socket, then starts the connection.
    tcp_socket& socket() { return socket_; }
    void start_read();

    void nupdate() override;

private:
    enum class state
    {
        fresh,
        failed, // to connect
        connecting,
        connected,
        closing, // the socket is about to be closed, after a write that was asked for first
        closed
    };

    /// What the handler has not been told yet.
    struct news
    {
        bool connected = false;
        vector<ref<npackage>> packages;
        std::int32_t errors = 0;
        bool timed_out = false;
        bool closed = false;
    };

    // These take the lock.
    vector<tcp_endpoint> prepare_connect(std::string_view host, std::string_view port);
    void handle_connect(bool ok, vector<tcp_endpoint> untried);
    void handle_read(std::size_t size);
    void do_write();
    void handle_write(std::size_t size);
    void check_deadline(std::uint64_t wait);
    void do_close();
    news take_news();
    bool is_finished() const;
    bool is_drained() const;

    // These run without it.
    void register_event();
    void report(news& happened);

    // These need it.
    bool can_connect() const { return state_ == state::fresh || state_ == state::failed; }
    void connect_to_first(vector<tcp_endpoint> endpoints);
    void enter_connected();
    void read_on();
    void accept_package(ref<npackage> package);
    bool is_hurt_process(const npackage& package);
    void send_hurt_package(bool request);
    void start_write();
    void write_on();
    void time_out_process();
    void start_time();
    void fail(error_flag error);
    void start_close();

    const ref<service_wrap> service_;
    const std::shared_ptr<manager_link> manager_;
    const ref<ifactory> factory_;

    // The main thread's.
    ihandle* handler_;
    string host_;
    string port_;

    // These belong to the one read in progress.
    byte_vector read_buffer_;
    package_framer framer_{*this};

    mutable std::mutex mutex_; // for all that follows; never held while the handler or the manager is called
    state state_ = state::fresh;
    tcp_socket socket_;
    string remote_endpoint_;
    bool reading_ = false;
    bool writing_ = false;
    send_queue outgoing_;
    bool empty_event_ = false;
    news news_;
    std::size_t undelivered_size_ = 0;
    std::size_t unsent_replies_ = 0;
    io_timer idle_timer_;
    std::uint32_t time_out_ = 0;
    bool heartbeat_sent_ = false;
};

} // namespace clib
