// The far side of a connection, on plain blocking sockets of 127.0.0.1. Nothing here waits for ever.
//
// A test that drives the frames itself needs no thread: it accepts from a `listener`, and talks to the `peer` between
// frames. A `loopback_server` talks while the test is busy elsewhere.
#pragma once

#include "support/formats/packet.h"

#include <functional>
#include <list>
#include <optional>
#include <thread>
#include <utility>

namespace test
{

class socket_handle
{
public:
    explicit socket_handle(int descriptor = -1) : descriptor_(descriptor) {}
    socket_handle(socket_handle&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    socket_handle& operator=(socket_handle&& other) noexcept;
    ~socket_handle();

    int get() const { return descriptor_; }

private:
    int descriptor_;
};

struct message
{
    std::uint32_t id = 0;
    std::string body;
};

/// One end of a connection.
class peer
{
public:
    explicit peer(socket_handle socket);
    static peer connect_to(const std::string& port);

    /// False when the other end is gone.
    bool send(std::string_view bytes) const;

    /// Sends for as long as the other end takes the bytes without a long pause, and gives how many it took.
    std::size_t send_until_stalled(std::string_view bytes) const;

    /// Fewer bytes only when the connection has ended.
    std::string receive(std::size_t size) const;
    std::string receive_until_closed() const { return receive(std::string::npos); }

    /// The next packet; nothing when the connection ends first.
    std::optional<message> receive_message() const;

    /// The same as its bytes, to compare with `packet`; empty when the connection ends first.
    std::string receive_packet() const;

    /// An orderly end. Any thread; it wakes a `send` or `receive`.
    void hang_up() const;

    /// An abrupt end.
    void reset();

private:
    socket_handle socket_;
};

/// A port that the system chose, kept to itself. As long as nothing listens on it, connects are refused.
class reserved_port
{
public:
    reserved_port();
    const std::string& port() const { return port_; }

protected:
    socket_handle socket_;

private:
    std::string port_;
};

class listener : public reserved_port
{
public:
    listener();

    /// Throws when nobody comes.
    peer accept() const;
};

/// A port on which connects neither succeed nor fail.
class stalling_port : public reserved_port
{
public:
    stalling_port();

private:
    std::optional<peer> queued_;
};

/// Runs `serve` for each connection on a thread of its own, and hangs up when it returns. The destructor hangs up on
/// those that are left and joins them, so declare the server after whatever `serve` uses.
class loopback_server : public listener
{
public:
    explicit loopback_server(std::function<void(const peer&)> serve);
    ~loopback_server();

private:
    void accept_all();

    std::function<void(const peer&)> serve_;
    std::list<peer> peers_;
    std::list<std::thread> workers_;
    std::thread acceptor_;
};

} // namespace test
