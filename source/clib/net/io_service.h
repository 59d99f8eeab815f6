// An I/O service and the timers and sockets that run on it: the little of Boost.Asio that the network layer uses.
//
// A service may be used from any thread. A timer or socket may be too, by one thread at a time. Completions run on the
// service's threads, never inside the call that started the operation.
#pragma once

#include "clib/io/bytes.h"
#include "clib/memory/refobject.h"

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <system_error>

namespace clib
{

/// Is told whether an operation succeeded.
using completion = std::function<void(bool ok)>;

/// Is told how many bytes a read or write moved; 0 is a failure or the end of the stream.
using transfer_completion = std::function<void(std::size_t size)>;

class service_wrap : public refobject
{
public:
    service_wrap();
    ~service_wrap() override;

    void post(std::function<void()> work);

    /// Runs completions on the calling thread until `stop`. After a stop it returns at once, until `restart`.
    void run();
    void stop();
    void restart();

    /// Once no thread runs the service: drops the waiting completions with whatever they hold, and all later ones.
    void shut_down();
    bool is_shut_down() const { return shut_down_; }

    struct native;
    native& get_native() { return *native_; }

private:
    std::unique_ptr<native> native_;
    std::atomic<bool> shut_down_ = false;
};

class io_timer
{
public:
    explicit io_timer(service_wrap& service);
    ~io_timer();

    /// Replaces the wait in progress. A wait that has already run out still completes, so `expired` is given a number
    /// to check with `is_current` under the owner's lock.
    void start(std::chrono::milliseconds delay, std::function<void(std::uint64_t wait)> expired);
    void cancel();
    bool is_current(std::uint64_t wait) const { return wait == current_wait_; }

private:
    struct native;
    ref<service_wrap> service_;
    std::unique_ptr<native> native_;
    std::uint64_t current_wait_ = 0;
};

struct tcp_endpoint
{
    string address; ///< numeric, IPv4 or IPv6
    std::uint16_t port = 0;

    /// "10.0.0.1:80" or "[::1]:80".
    string to_text() const;

    /// Blocks. `port` is a number or the name of a service. Only address families that the device has are given.
    static vector<tcp_endpoint> resolve(service_wrap& service, std::string_view host, std::string_view port,
                                        std::error_code& error);
};

/// The buffers of a read or write must stay until it completes.
class tcp_socket
{
public:
    explicit tcp_socket(service_wrap& service);
    ~tcp_socket();

    void swap(tcp_socket& other) noexcept;

    /// Both start from a fresh socket.
    bool connect(const tcp_endpoint& peer);
    void async_connect(const tcp_endpoint& peer, completion done);

    void async_read_some(std::span<std::uint8_t> buffer, transfer_completion done);
    void async_write_some(const std::array<byte_span, 2>& buffers, transfer_completion done);

    /// Operations in progress fail.
    void close();

    void set_no_delay(bool no_delay);
    std::optional<tcp_endpoint> get_peer() const;

private:
    friend class tcp_acceptor;
    struct native;
    ref<service_wrap> service_;
    std::unique_ptr<native> native_;
};

class tcp_acceptor
{
public:
    /// Listens. Throws a `std::system_error` that names the step which failed: open, set_option, bind or listen.
    tcp_acceptor(service_wrap& service, const tcp_endpoint& endpoint);
    ~tcp_acceptor();

    /// `socket` must stay, unused, until the completion.
    void async_accept(tcp_socket& socket, completion done);

    tcp_endpoint get_endpoint() const;

private:
    struct native;
    ref<service_wrap> service_;
    std::unique_ptr<native> native_;
};

} // namespace clib
