// What a connection asks of the manager or server that holds it. Any thread may ask.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>

namespace clib
{

class iclient_manager;
class nevent;
class session;

/// The way back to a manager, for connections and completions that may outlive it.
class manager_link
{
public:
    explicit manager_link(iclient_manager* manager) : manager_(manager) {}

    /// Calls `visitor` with the manager unless that is gone; it does not go meanwhile.
    template <class Visitor>
    void visit(const Visitor& visitor)
    {
        const std::lock_guard lock{mutex_};
        if (manager_)
            visitor(*manager_);
    }

    void cut()
    {
        const std::lock_guard lock{mutex_};
        manager_ = nullptr;
    }

private:
    std::mutex mutex_;
    iclient_manager* manager_;
};

/// An implementation cuts its link first thing in its destructor.
class iclient_manager
{
public:
    iclient_manager() = default;
    iclient_manager(const iclient_manager&) = delete;
    iclient_manager& operator=(const iclient_manager&) = delete;
    virtual ~iclient_manager() = default;

    /// Both take effect at the start of the next update.
    virtual void add_client(session* connection) = 0;
    virtual void remove_client(std::uint32_t id) = 0;

    /// Has the event's `nupdate` called in the next update. False for null.
    virtual bool add_event(nevent* event) = 0;

    const std::shared_ptr<manager_link>& get_link() const { return link_; }

private:
    const std::shared_ptr<manager_link> link_ = std::make_shared<manager_link>(this);
};

} // namespace clib
