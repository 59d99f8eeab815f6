/*
 * Wraps TCP sockets so that a test can play the remote end: peer moves bytes and packets, listener
 * hands out a peer per accept, and loopback_server adds an accept thread and a worker thread per
 * connection. Failures while connecting or listening throw, while failed transfers show as false
 * or as short or empty results. The server shuts its sockets down to wake its threads before it
 * joins them.
 */
#include "support/loopback.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <system_error>

namespace test
{
namespace
{

constexpr timeval patience{.tv_sec = 60, .tv_usec = 0};
constexpr int stall_milliseconds = 500;
constexpr std::size_t header_size = 8;

int checked(int result, const char* step)
{
    if (result < 0)
        throw std::system_error{errno, std::generic_category(), step};
    return result;
}

template <class Value>
void set_option(const socket_handle& socket, int level, int name, Value value)
{
    setsockopt(socket.get(), level, name, &value, sizeof value);
}

socket_handle new_socket()
{
    return socket_handle{checked(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0), "socket")};
}

sockaddr_in loopback_address(int port)
{
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
}

std::uint32_t read_u32(std::string_view bytes)
{
    std::uint32_t value = 0;
    // The lowest byte comes first, so the loop starts at the last one: the hex bytes 14 00 00 00
    // give 20.
    for (int index = 3; index >= 0; --index)
        value = value << 8 | static_cast<std::uint8_t>(bytes[index]);
    return value;
}

} // namespace

socket_handle& socket_handle::operator=(socket_handle&& other) noexcept
{
    // The old descriptor moves into other and is closed when that object dies.
    std::swap(descriptor_, other.descriptor_);
    return *this;
}

socket_handle::~socket_handle()
{
    if (descriptor_ >= 0)
        close(descriptor_);
}

peer::peer(socket_handle socket) : socket_(std::move(socket))
{
    // With these timeouts a blocked transfer fails after 60 seconds instead of hanging the test.
    set_option(socket_, SOL_SOCKET, SO_RCVTIMEO, patience);
    set_option(socket_, SOL_SOCKET, SO_SNDTIMEO, patience);
    set_option(socket_, IPPROTO_TCP, TCP_NODELAY, 1);
}

peer peer::connect_to(const std::string& port)
{
    socket_handle socket = new_socket();
    const sockaddr_in address = loopback_address(std::stoi(port));
    checked(connect(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address), "connect");
    return peer{std::move(socket)};
}

bool peer::send(std::string_view bytes) const
{
    while (!bytes.empty())
    {
        const ssize_t sent = ::send(socket_.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno != EINTR)
            return false;
        // After an interrupted call sent is -1, which must not reach remove_prefix as a huge
        // unsigned count.
        bytes.remove_prefix(std::max<ssize_t>(sent, 0));
    }
    return true;
}

std::size_t peer::send_until_stalled(std::string_view bytes) const
{
    std::size_t taken = 0;
    pollfd writable{.fd = socket_.get(), .events = POLLOUT, .revents = 0};
    // Each pass waits afresh, up to half a second, for buffer space; a timeout makes poll return 0
    // and ends the loop.
    while (taken < bytes.size() && poll(&writable, 1, stall_milliseconds) > 0)
    {
        const ssize_t sent = ::send(socket_.get(), &bytes[taken], bytes.size() - taken, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent < 0)
            break;
        taken += sent;
    }
    return taken;
}

std::string peer::receive(std::size_t size) const
{
    std::string bytes;
    std::array<char, 65536> buffer;
    while (bytes.size() < size)
    {
        // The cap leaves bytes beyond size in the socket for the next call. End of stream, an
        // error or the receive timeout ends the loop, and what came so far is returned.
        const ssize_t count = recv(socket_.get(), buffer.data(), std::min(buffer.size(), size - bytes.size()), 0);
        if (count > 0)
            bytes.append(buffer.data(), count);
        else if (count == 0 || errno != EINTR)
            break;
    }
    return bytes;
}

std::optional<message> peer::receive_message() const
{
    const std::string header = receive(header_size);
    if (header.size() < header_size)
        return std::nullopt;
    // The size field counts the 8 header bytes too, so a value of 20 means a body of 12.
    const std::size_t body_size = read_u32(header.substr(4)) - header_size;
    message received{read_u32(header), receive(body_size)};
    return received.body.size() == body_size ? std::optional{std::move(received)} : std::nullopt;
}

std::string peer::receive_packet() const
{
    const std::optional<message> received = receive_message();
    return received ? packet(received->id, received->body) : "";
}

void peer::hang_up() const
{
    shutdown(socket_.get(), SHUT_RDWR);
}

void peer::reset()
{
    // With linger on and zero seconds, closing discards unsent data and resets the connection.
    set_option(socket_, SOL_SOCKET, SO_LINGER, linger{.l_onoff = 1, .l_linger = 0});
    // The assignment swaps the descriptor into the temporary, whose destructor closes it at once.
    socket_ = socket_handle{};
}

reserved_port::reserved_port() : socket_(new_socket())
{
    sockaddr_in address = loopback_address(0);
    socklen_t size = sizeof address;
    checked(bind(socket_.get(), reinterpret_cast<const sockaddr*>(&address), size), "bind");
    // Port 0 let the system choose, so the real number must be asked for after bind.
    checked(getsockname(socket_.get(), reinterpret_cast<sockaddr*>(&address), &size), "getsockname");
    port_ = std::to_string(ntohs(address.sin_port));
}

listener::listener()
{
    checked(listen(socket_.get(), SOMAXCONN), "listen");
}

peer listener::accept() const
{
    // On Linux this timeout also limits accept4, and checked() turns its expiry into an exception.
    // The accept loop of loopback_server does not pass here and may wait without limit.
    set_option(socket_, SOL_SOCKET, SO_RCVTIMEO, patience);
    return peer{socket_handle{checked(accept4(socket_.get(), nullptr, nullptr, SOCK_CLOEXEC), "accept")}};
}

stalling_port::stalling_port()
{
    // One connection fills the queue of a listener without backlog, and the system then ignores further attempts.
    checked(listen(socket_.get(), 0), "listen");
    queued_ = peer::connect_to(port());
    pollfd filled{.fd = socket_.get(), .events = POLLIN, .revents = 0};
    // connect can return before the listener has the connection in its queue, so this waits until
    // it is there.
    poll(&filled, 1, patience.tv_sec * 1000);
}

loopback_server::loopback_server(std::function<void(const peer&)> serve)
    : serve_(std::move(serve)), acceptor_([this] { accept_all(); })
{
}

loopback_server::~loopback_server()
{
    // The order matters: once the accept loop has ended, neither list grows, so the peers can be
    // walked without a lock. Hanging up then wakes workers that block in a transfer, and only
    // after that can they be joined.
    shutdown(socket_.get(), SHUT_RDWR);
    acceptor_.join();
    for (const peer& connection : peers_)
        connection.hang_up();
    for (std::thread& worker : workers_)
        worker.join();
}

void loopback_server::accept_all()
{
    for (;;)
    {
        const int accepted = accept4(socket_.get(), nullptr, nullptr, SOCK_CLOEXEC);
        if (accepted < 0 && errno == EINVAL) // the listener was shut down
            return;
        if (accepted < 0)
            continue;
        // std::list keeps its elements in place, so the reference a worker holds stays valid as
        // more connections arrive. A finished peer stays in the list, and its descriptor stays
        // open until the server is destroyed.
        workers_.emplace_back(
            [this, &connection = peers_.emplace_back(socket_handle{accepted})]
            {
                serve_(connection);
                connection.hang_up();
            });
    }
}

} // namespace test
