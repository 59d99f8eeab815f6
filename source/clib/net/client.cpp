#include "clib/net/client.h"

#include "clib/memory/optional_text.h"
#include "clib/net/factory.h"
#include "clib/net/iclient_manager.h"
#include "clib/net/ihandle.h"

namespace clib
{
namespace
{

// A heartbeat is a header without a body.
constexpr std::uint32_t heartbeat_request_id = 0;
constexpr std::uint32_t heartbeat_reply_id = 1;

constexpr std::size_t read_ahead_size = 32 * 1024;

// Reading pauses at these limits, so that a peer cannot fill the memory while no frames run, or by asking for
// heartbeats whose replies it does not read.
constexpr std::size_t max_undelivered_size = 64 * 1024 * 1024;
constexpr std::size_t max_unsent_replies = 64 * 1024;
constexpr std::size_t package_overhead = sizeof(npackage) + sizeof(npackage_header);

} // namespace

client::client(service_wrap& service, iclient_manager* manager, ihandle* handler, ifactory* factory)
    : service_(&service),
      manager_(manager ? manager->get_link() : std::make_shared<manager_link>(nullptr)),
      factory_(factory_or_default(factory)),
      handler_(handler),
      socket_(service),
      idle_timer_(service)
{
}

client::~client() = default;

ref<npackage_header> client::create_package_header()
{
    return factory_->create_header(this);
}

ref<npackage> client::create_package()
{
    return factory_->create_package(this);
}

bool client::is_open() const
{
    const std::lock_guard lock{mutex_};
    return state_ == state::fresh || state_ == state::connecting || state_ == state::connected;
}

const char* client::get_remote_endpoint()
{
    const std::lock_guard lock{mutex_};
    if (const auto peer = remote_endpoint_.empty() ? socket_.get_peer() : std::nullopt)
        remote_endpoint_ = peer->to_text();
    return remote_endpoint_.c_str();
}

bool client::close_delay(bool no_delay)
{
    const std::lock_guard lock{mutex_};
    socket_.set_no_delay(no_delay);
    return true;
}

// Connecting

bool client::connect(const char* host, const char* port)
{
    if (!host || !port)
        return false;
    const vector<tcp_endpoint> endpoints = prepare_connect(host, port);

    tcp_socket connected{*service_}; // a socket of its own, so that the lock is free during the wait
    if (endpoints.empty() || !connected.connect(endpoints.front()))
        return false;

    const std::lock_guard lock{mutex_};
    if (!can_connect())
        return false;
    socket_.swap(connected);
    enter_connected();
    return true;
}

bool client::asyc_connect(const char* host, const char* port)
{
    assign_unless_null(host_, host);
    assign_unless_null(port_, port);
    if (host_.empty() || port_.empty())
        return false;
    vector<tcp_endpoint> endpoints = prepare_connect(host_, port_);

    const std::lock_guard lock{mutex_};
    if (endpoints.empty() || !can_connect())
        return false;
    state_ = state::connecting;
    news_ = {};
    time_out_process();
    connect_to_first(std::move(endpoints));
    return true;
}

/// Joins the manager and resolves; gives nothing when there is to be no attempt.
vector<tcp_endpoint> client::prepare_connect(std::string_view host, std::string_view port)
{
    if (const std::lock_guard lock{mutex_}; !can_connect() || service_->is_shut_down())
        return {};
    manager_->visit([this](iclient_manager& manager) { manager.add_client(this); });
    std::error_code ignored;
    return tcp_endpoint::resolve(*service_, host, port, ignored);
}

void client::connect_to_first(vector<tcp_endpoint> endpoints)
{
    const tcp_endpoint first = std::move(endpoints.front());
    endpoints.erase(endpoints.begin());
    socket_.async_connect(first, [self = ref<client>{this}, untried = std::move(endpoints)](bool ok)
                          { self->handle_connect(ok, untried); });
}

void client::handle_connect(bool ok, vector<tcp_endpoint> untried)
{
    std::unique_lock lock{mutex_};
    if (state_ != state::connecting)
        return;
    if (!ok && !untried.empty())
        return connect_to_first(std::move(untried));

    if (ok)
    {
        news_.connected = true;
        enter_connected();
    }
    else
    {
        state_ = state::failed;
        news_.errors |= connect_error;
        idle_timer_.cancel();
        socket_.close();
    }
    lock.unlock();
    register_event();
}

void client::start_read()
{
    const std::lock_guard lock{mutex_};
    if (state_ == state::fresh)
        enter_connected();
}

void client::enter_connected()
{
    state_ = state::connected;
    read_buffer_.resize(read_ahead_size);
    time_out_process();
    read_on();
    start_write();
}

// Reading

void client::read_on()
{
    const bool is_flooded = undelivered_size_ > max_undelivered_size || unsent_replies_ > max_unsent_replies;
    if (state_ != state::connected || reading_ || is_flooded)
        return;
    reading_ = true;
    socket_.async_read_some(read_buffer_, [self = ref<client>{this}](std::size_t size) { self->handle_read(size); });
}

void client::handle_read(std::size_t size)
{
    vector<ref<npackage>> packages;
    const bool ok = size > 0 && framer_.feed({read_buffer_.data(), size}, packages);

    std::unique_lock lock{mutex_};
    reading_ = false;
    for (ref<npackage>& package : packages)
    {
        if (!is_hurt_process(*package))
            accept_package(std::move(package));
    }
    if (ok)
    {
        time_out_process();
        read_on();
    }
    else
    {
        fail(read_error);
    }
    const bool has_news = !news_.packages.empty() || state_ != state::connected;
    lock.unlock();
    if (has_news)
        register_event();
}

void client::accept_package(ref<npackage> package)
{
    undelivered_size_ += package_overhead + package->get_header()->get_length();
    news_.packages.push_back(std::move(package));
}

void client::clear_receive_package()
{
    const std::lock_guard lock{mutex_};
    news_.packages.clear();
    undelivered_size_ = 0;
    read_on();
}

// Writing

bool client::send(npackage* package)
{
    if (!package || !package->get_header() || package->get_header()->get_length() > npackage::max_length)
        return false;
    const std::lock_guard lock{mutex_};
    outgoing_.push(package);
    start_write();
    return true;
}

/// Leaves the write to the I/O thread, which then finds a burst of packets together.
void client::start_write()
{
    if (state_ != state::connected || writing_ || outgoing_.empty())
        return;
    writing_ = true;
    service_->post([self = ref<client>{this}] { self->do_write(); });
}

void client::do_write()
{
    std::unique_lock lock{mutex_};
    write_on();
    const bool has_news = !writing_ && (empty_event_ || state_ != state::connected);
    lock.unlock();
    if (has_news)
        register_event();
}

void client::write_on()
{
    writing_ = state_ != state::closed && outgoing_.has_bytes();
    if (writing_)
    {
        socket_.async_write_some(outgoing_.next_bytes(),
                                 [self = ref<client>{this}](std::size_t size) { self->handle_write(size); });
        return;
    }
    unsent_replies_ = 0;
    read_on();
}

void client::handle_write(std::size_t size)
{
    std::unique_lock lock{mutex_};
    outgoing_.consume(size);
    if (size > 0 && state_ == state::connected)
    {
        lock.unlock();
        return do_write();
    }
    writing_ = false;
    fail(write_error);
    lock.unlock();
    register_event();
}

void client::clear_send_package()
{
    const std::lock_guard lock{mutex_};
    outgoing_.clear();
}

void client::set_empty_event(bool enable)
{
    std::unique_lock lock{mutex_};
    if (!enable || std::exchange(empty_event_, true) || !outgoing_.empty())
        return;
    lock.unlock();
    register_event();
}

// Heartbeat and time-out

void client::set_time_out(std::uint32_t milliseconds)
{
    const std::lock_guard lock{mutex_};
    time_out_ = milliseconds;
    if (milliseconds == 0)
    {
        idle_timer_.cancel();
        news_.timed_out = false;
    }
}

std::uint32_t client::get_time_out() const
{
    const std::lock_guard lock{mutex_};
    return time_out_;
}

/// Whether the packet is a heartbeat; a request is answered.
bool client::is_hurt_process(const npackage& package)
{
    const std::uint32_t id = package.get_id();
    if (!package.written().empty() || (id != heartbeat_request_id && id != heartbeat_reply_id))
        return false;
    if (id == heartbeat_request_id)
    {
        ++unsent_replies_;
        send_hurt_package(false);
    }
    return true;
}

void client::send_hurt_package(bool request)
{
    outgoing_.push(create_message(request ? heartbeat_request_id : heartbeat_reply_id));
    start_write();
}

/// Starts the idle period anew.
void client::time_out_process()
{
    heartbeat_sent_ = false;
    if (time_out_ != 0 && (state_ == state::connecting || state_ == state::connected))
        start_time();
}

void client::start_time()
{
    idle_timer_.start(std::chrono::milliseconds{time_out_},
                      [self = ref<client>{this}](std::uint64_t wait) { self->check_deadline(wait); });
}

void client::check_deadline(std::uint64_t wait)
{
    std::unique_lock lock{mutex_};
    if (!idle_timer_.is_current(wait))
        return;
    if (undelivered_size_ > max_undelivered_size) // it is we who are not listening
        return start_time();
    if (state_ == state::connected && !heartbeat_sent_)
    {
        heartbeat_sent_ = true;
        send_hurt_package(true);
        return start_time();
    }
    news_.timed_out = true;
    lock.unlock();
    register_event();
}

// Closing

/// A connect that has failed already is still reported before the close; one that is under way ends unreported.
void client::close()
{
    const std::lock_guard lock{mutex_};
    start_close();
}

/// What fails after a close was asked for is not reported.
void client::fail(error_flag error)
{
    if (state_ != state::connected)
        return;
    news_.errors |= error;
    start_close();
}

void client::start_close()
{
    if (state_ == state::closing || state_ == state::closed)
        return;
    state_ = state::closing;
    idle_timer_.cancel();
    service_->post([self = ref<client>{this}] { self->do_close(); });
}

void client::do_close()
{
    std::unique_lock lock{mutex_};
    if (state_ == state::closed)
        return;
    state_ = state::closed;
    socket_.close();
    news_.closed = true;
    lock.unlock();
    register_event();
}

void client::dispose()
{
    const std::lock_guard lock{mutex_};
    state_ = state::closed;
    idle_timer_.cancel();
    socket_.close();
    news_ = {};
}

// Reporting

void client::set_handle(ihandle* handler)
{
    if (handler)
        handler_ = handler;
}

void client::register_event()
{
    if (mark_registered())
        manager_->visit([this](iclient_manager& manager) { manager.add_event(this); });
}

void client::nupdate()
{
    const ref<client> keep{this}; // the handler may let go of the connection
    clear_registered();
    news happened = take_news();
    if (handler_)
        report(happened);
    if (is_finished())
        manager_->visit([this](iclient_manager& manager) { manager.remove_client(get_id()); });
}

/// All in one step, so that the close cannot overtake the last packets or the error that caused it.
client::news client::take_news()
{
    const std::lock_guard lock{mutex_};
    news taken = std::exchange(news_, {});
    undelivered_size_ = 0;
    read_on();

    if (taken.closed && (reading_ || writing_)) // their completions register another event
        std::swap(taken.closed, news_.closed);
    taken.connected = taken.connected && state_ == state::connected;
    taken.timed_out = taken.timed_out && (state_ == state::connecting || state_ == state::connected);
    return taken;
}

void client::report(news& happened)
{
    if (happened.connected)
        handler_->connection(this);
    for (ref<npackage>& package : happened.packages)
        handler_->receive(this, std::exchange(package, nullptr).get());
    if (happened.errors != 0)
        handler_->error(this, happened.errors);
    if (happened.closed)
        handler_->close(this);
    if (happened.timed_out)
        handler_->time_out(this);
    if (is_drained())
        handler_->send_empty(this);
}

bool client::is_drained() const
{
    const std::lock_guard lock{mutex_};
    return empty_event_ && outgoing_.empty() && (state_ == state::connecting || state_ == state::connected);
}

/// Whether the manager has no more to do for this connection.
bool client::is_finished() const
{
    const std::lock_guard lock{mutex_};
    return can_connect() || (state_ == state::closed && !news_.closed);
}

} // namespace clib
