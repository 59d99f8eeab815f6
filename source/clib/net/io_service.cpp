/*
 * Wraps Boost.Asio in plain classes whose `native` types are defined only here. Starting an
 * operation hands Asio a lambda that reduces its error code to a bool or a size, and a thread
 * inside `run` calls it later. Timers, sockets and acceptors hold a reference to their service, so
 * the `io_context` outlives them. Asynchronous work is not started once the service is shut down,
 * and its completion is then destroyed uncalled.
 */
#include "clib/net/io_service.h"

// The thread sanitizer cannot follow the bare fences that Asio puts round completions. Ours all take locks anyway.
#ifdef __SANITIZE_THREAD__
#define BOOST_ASIO_DISABLE_FENCED_BLOCK
#endif

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>

namespace clib
{
namespace
{

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;

// Naming the executor's type spares every operation the type-erased default.
using executor = asio::io_context::executor_type;
using asio_timer = asio::steady_timer::rebind_executor<executor>::other;
using asio_socket = tcp::socket::rebind_executor<executor>::other;
using asio_acceptor = tcp::acceptor::rebind_executor<executor>::other;
using asio_resolver = tcp::resolver::rebind_executor<executor>::other;

constexpr int listen_backlog = 128;

// Does not throw on a bad address but sets `error`, so callers test that before they use the
// endpoint.
tcp::endpoint to_native(const tcp_endpoint& endpoint, error_code& error)
{
    return {asio::ip::make_address(endpoint.address.c_str(), error), endpoint.port};
}

tcp_endpoint from_native(const tcp::endpoint& endpoint)
{
    return {string{endpoint.address().to_string()}, endpoint.port()};
}

auto on_outcome(completion done)
{
    return [done = std::move(done)](const error_code& error) { done(!error); };
}

// An error discards any partial count. A transfer with empty buffers gives 0 too, which the
// receiver cannot tell from a failure.
auto on_transfer(transfer_completion done)
{
    return [done = std::move(done)](const error_code& error, std::size_t size) { done(error ? 0 : size); };
}

} // namespace

// `shutdown` is protected in Asio; this makes it callable from `service_wrap::shut_down`.
struct service_wrap::native : asio::io_context
{
    using io_context::shutdown;
};

struct io_timer::native : asio_timer
{
    using asio_timer::asio_timer;
};

struct tcp_socket::native : asio_socket
{
    using asio_socket::asio_socket;
};

struct tcp_acceptor::native : asio_acceptor
{
    using asio_acceptor::asio_acceptor;
};

service_wrap::service_wrap() : native_(std::make_unique<native>()) {}

service_wrap::~service_wrap() = default;

void service_wrap::post(std::function<void()> work)
{
    if (!shut_down_)
        asio::post(native_->get_executor(), std::move(work));
}

void service_wrap::run()
{
    // Without the guard, `run` would return as soon as no operation was pending.
    const auto wait_while_idle = asio::make_work_guard(native_->get_executor());
    native_->run();
}

void service_wrap::stop()
{
    native_->stop();
}

void service_wrap::restart()
{
    native_->restart();
}

void service_wrap::shut_down()
{
    // The flag goes up first: destroying the waiting completions can release objects whose
    // destructors post or start more work, and that must be refused.
    shut_down_ = true;
    native_->shutdown();
}

io_timer::io_timer(service_wrap& service)
    : service_(&service), native_(std::make_unique<native>(service.get_native().get_executor()))
{
}

io_timer::~io_timer() = default;

void io_timer::start(std::chrono::milliseconds delay, std::function<void(std::uint64_t)> expired)
{
    if (service_->is_shut_down())
        return;
    // Setting the expiry aborts the wait in progress, whose completion then sees an error and
    // stays silent.
    native_->expires_after(delay);
    // A wait that ran out before the restart arrives without an error, and only its number gives
    // it away: after two starts, `expired(1)` finds `is_current(1)` false because the count is 2.
    native_->async_wait(
        [wait = ++current_wait_, expired = std::move(expired)](const error_code& error)
        {
            if (!error)
                expired(wait);
        });
}

void io_timer::cancel()
{
    // Asio cannot recall an expiry that is already queued, so the new number makes it stale.
    ++current_wait_;
    native_->cancel();
}

string tcp_endpoint::to_text() const
{
    // Only IPv6 addresses contain a colon; the brackets keep the port apart, as in
    // "[fe80::1]:443".
    const bool is_v6 = address.find(':') != string::npos;
    return (is_v6 ? '[' + address + "]:" : address + ':').append(std::to_string(port));
}

vector<tcp_endpoint> tcp_endpoint::resolve(service_wrap& service, std::string_view host, std::string_view port,
                                           std::error_code& error)
{
    asio_resolver resolver{service.get_native().get_executor()};
    error_code failure;
    vector<tcp_endpoint> endpoints;
    // A failed lookup yields an empty range, so the loop is skipped and the list stays empty.
    for (const auto& entry : resolver.resolve(host, port, asio_resolver::address_configured, failure))
        endpoints.push_back(from_native(entry.endpoint()));
    error = failure;
    return endpoints;
}

tcp_socket::tcp_socket(service_wrap& service)
    : service_(&service), native_(std::make_unique<native>(service.get_native().get_executor()))
{
}

tcp_socket::~tcp_socket() = default;

void tcp_socket::swap(tcp_socket& other) noexcept
{
    // The service moves along with the native socket, as the shutdown test must ask the service
    // that the socket runs on.
    service_.swap(other.service_);
    native_.swap(other.native_);
}

bool tcp_socket::connect(const tcp_endpoint& peer)
{
    // Asio opens a closed socket with the family of the endpoint, so an IPv6 attempt can follow a
    // failed IPv4 one.
    close();
    error_code error;
    const tcp::endpoint endpoint = to_native(peer, error);
    if (!error)
        native_->connect(endpoint, error);
    return !error;
}

void tcp_socket::async_connect(const tcp_endpoint& peer, completion done)
{
    close();
    error_code error;
    const tcp::endpoint endpoint = to_native(peer, error);
    // Posted rather than called, because the caller may hold a lock that the completion takes.
    if (error)
        service_->post([done = std::move(done)] { done(false); });
    else if (!service_->is_shut_down())
        native_->async_connect(endpoint, on_outcome(std::move(done)));
}

void tcp_socket::async_read_some(std::span<std::uint8_t> buffer, transfer_completion done)
{
    if (!service_->is_shut_down())
        native_->async_read_some(asio::buffer(buffer.data(), buffer.size()), on_transfer(std::move(done)));
}

void tcp_socket::async_write_some(const std::array<byte_span, 2>& buffers, transfer_completion done)
{
    // Both spans go out in one write that may stop anywhere: with 10 and 5 bytes, a size of 12
    // means the first span and 2 bytes of the second.
    const std::array parts{asio::const_buffer{buffers[0].data(), buffers[0].size()},
                           asio::const_buffer{buffers[1].data(), buffers[1].size()}};
    if (!service_->is_shut_down())
        native_->async_write_some(parts, on_transfer(std::move(done)));
}

void tcp_socket::close()
{
    error_code ignored;
    native_->close(ignored);
}

void tcp_socket::set_no_delay(bool no_delay)
{
    error_code ignored;
    native_->set_option(tcp::no_delay{no_delay}, ignored);
}

std::optional<tcp_endpoint> tcp_socket::get_peer() const
{
    error_code error;
    const tcp::endpoint peer = native_->remote_endpoint(error);
    return error ? std::nullopt : std::optional{from_native(peer)};
}

tcp_acceptor::tcp_acceptor(service_wrap& service, const tcp_endpoint& endpoint)
    : service_(&service), native_(std::make_unique<native>(service.get_native().get_executor()))
{
    error_code error;
    const auto check = [&](const char* step)
    {
        if (error)
            throw std::system_error{error, step};
    };
    const tcp::endpoint local = to_native(endpoint, error);
    // A bad address skips the opening and is reported by the next check as a failed "open".
    if (!error)
        native_->open(local.protocol(), error);
    check("open");
    // Must come before `bind`, which is where address reuse takes effect.
    native_->set_option(asio_acceptor::reuse_address{true}, error);
    check("set_option");
    native_->bind(local, error);
    check("bind");
    native_->listen(listen_backlog, error);
    check("listen");
}

tcp_acceptor::~tcp_acceptor() = default;

void tcp_acceptor::async_accept(tcp_socket& socket, completion done)
{
    if (!service_->is_shut_down())
        native_->async_accept(*socket.native_, on_outcome(std::move(done)));
}

tcp_endpoint tcp_acceptor::get_endpoint() const
{
    // If the acceptor was bound to port 0, this gives the port that the system chose.
    error_code ignored;
    return from_native(native_->local_endpoint(ignored));
}

} // namespace clib
