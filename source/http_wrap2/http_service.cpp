/*
 * Queues requests by priority and keeps up to running_limit of them on one shared libcurl multi
 * handle. A request waits in waiting_, joins the handle when a place in running_ falls free, and
 * leaves when it ends or is removed. The update call drives all this, so it has to be made again
 * and again.
 */
#include "http_wrap2/http_service.h"

#include <curl/curl.h>

#include <algorithm>

namespace clib
{

http_service& http_service::get_instance()
{
    static http_service instance;
    return instance;
}

bool http_service::init()
{
    initialised_ = initialised_ || curl_global_init(CURL_GLOBAL_ALL) == CURLE_OK;
    if (initialised_ && !multi_ && !multi_.emplace())
        multi_.reset();
    return multi_.has_value();
}

void http_service::dispose()
{
    for (const auto& [priority, request] : std::exchange(waiting_, {}))
        request->transfer_.reset();
    // Each transfer has to leave while multi_ still exists, since it keeps a bare pointer to it.
    for (const ref<http_request>& request : std::exchange(running_, {}))
        std::exchange(request->transfer_, nullptr)->leave();
    multi_.reset();
}

void http_service::clear()
{
    dispose();
    if (std::exchange(initialised_, false))
        curl_global_cleanup();
}

bool http_service::add(http_request* request)
{
    if (!request || !request->transfer_)
        return false;
    waiting_.emplace(request->get_priority(), request);
    move_handle_to_process();
    return true;
}

bool http_service::remove(http_request* request)
{
    // This reference keeps the request alive after the containers let go of it.
    const ref<http_request> held = request;
    if (std::erase(running_, held) == 0)
        return std::erase_if(waiting_, [&](const auto& entry) { return entry.second == held; }) != 0;

    request->transfer_->leave();
    move_handle_to_process();
    return true;
}

void http_service::move_handle_to_process()
{
    while (multi_ && running_.size() < running_limit && !waiting_.empty())
    {
        running_.push_back(std::move(waiting_.extract(waiting_.begin()).mapped()));
        running_.back()->transfer_->join(*multi_);
    }
}

void http_service::update()
{
    if (!multi_)
        return;

    while (const std::optional<http_multi::ending> ending = multi_->next_ending())
    {
        const auto has_ended = [&](const ref<http_request>& each) { return each->transfer_->is(ending->easy_handle); };
        const auto found = std::ranges::find_if(running_, has_ended);
        if (found == running_.end())
            continue; // a transfer that has left meanwhile, whose news libcurl should have dropped
        const ref<http_request> request = *found;
        if (const std::optional<int> result = request->transfer_->conclude(ending->result))
        {
            // The request gives up its place before its callback runs, so the callback finds it no
            // longer running.
            remove(request.get());
            request->finish(*result);
        }
    }

    move_handle_to_process();
    if (running_.empty())
        return;
    multi_->perform();
    // Callbacks may add or remove requests, so the loop walks a copy of the list.
    for (const ref<http_request>& request : snapshot(running_))
        request->deliver_events();
}

} // namespace clib
