// Runs the asynchronous requests, a few at a time, from the main loop. Main thread only.
#pragma once

#include "http_wrap2/http_request.h"

#include <map>

namespace clib
{

class http_service
{
public:
    static constexpr std::size_t running_limit = 10;

    static http_service& get_instance();

    ~http_service() { dispose(); }

    /// Sets libcurl up, once in a process; true when requests can run. Those added earlier wait until then.
    bool init();

    /// Drops every request, without callbacks.
    void dispose();

    /// Disposes, and undoes libcurl's set-up.
    void clear();

    /// Holds a prepared request until it ends; false for any other.
    bool add(http_request* request);

    /// False for a request that is neither running nor waiting.
    bool remove(http_request* request);

    void move_handle_to_process();

    /// Finishes the transfers that have ended, and moves the others on. Every callback comes from here.
    void update();

private:
    bool initialised_ = false;
    std::optional<http_multi> multi_;
    vector<ref<http_request>> running_;
    std::multimap<int, ref<http_request>, std::greater<>> waiting_; // by priority, and in order among equals
};

} // namespace clib
