/*
 * Carries one HTTP request through libcurl's easy and multi interfaces. The constructor turns the
 * plan into options, join lets a multi handle drive the transfer, and the two receive functions
 * fill the response and queue news for take_header_events and take_body_pieces. When next_ending
 * reports an ending, conclude either follows a redirect by joining the same multi handle again, or
 * notes the statistics and gives the result. The easy handle points into plan_, headers_ and the
 * object itself, so these must outlive it.
 */
#include "http_wrap2/http_transfer.h"

#include "http_wrap2/url_text.h"

#include <curl/curl.h>

namespace clib
{
namespace
{

// The header spells these results out as plain numbers without including libcurl; this stops the
// build if they ever differ.
static_assert(http_transfer::completed == CURLE_OK && http_transfer::partial_file == CURLE_PARTIAL_FILE);

constexpr int most_redirects = 20;
constexpr int longest_wait_ms = 1000;

/// libcurl reads a socket once a step, and a step comes once a frame: this is what a transfer can take in each.
constexpr long receive_buffer_size = 512 * 1024;

// Ports are compared as spelled out: host a and a:80 count as different, and follow then drops the
// header lines.
bool same_host(const string& left, const string& right)
{
    return equal_ignoring_case(url_part(left, url_component::host), url_part(right, url_component::host)) &&
           url_part(left, url_component::port) == url_part(right, url_component::port);
}

bool repeats_the_post(int status)
{
    return status == 307 || status == 308;
}

} // namespace

http_multi::http_multi() : handle_(curl_multi_init(), [](void* handle) { curl_multi_cleanup(handle); }) {}

void http_multi::perform()
{
    int running = 0;
    curl_multi_perform(handle_.get(), &running);
}

void http_multi::wait()
{
    curl_multi_poll(handle_.get(), nullptr, 0, longest_wait_ms, nullptr);
}

std::optional<http_multi::ending> http_multi::next_ending()
{
    int left = 0;
    while (const CURLMsg* const message = curl_multi_info_read(handle_.get(), &left))
    {
        if (message->msg == CURLMSG_DONE)
            return ending{message->easy_handle, message->data.result};
    }
    return std::nullopt;
}

ref<http_transfer> http_transfer::create(http_plan plan, ref<http_response> response)
{
    CURL* const easy_handle = curl_easy_init();
    return easy_handle ? make_ref<http_transfer>(easy_handle, std::move(plan), std::move(response)) : nullptr;
}

http_transfer::http_transfer(void* easy_handle, http_plan plan, ref<http_response> response)
    : easy_handle_(easy_handle), plan_(std::move(plan)), response_(std::move(response))
{
    curl_easy_setopt(easy_handle_, CURLOPT_URL, plan_.url.c_str());
    curl_easy_setopt(easy_handle_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy_handle_, CURLOPT_HTTP_VERSION, long{CURL_HTTP_VERSION_1_1}); // all that the parser knows
    curl_easy_setopt(easy_handle_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy_handle_, CURLOPT_BUFFERSIZE, receive_buffer_size);
    curl_easy_setopt(easy_handle_, CURLOPT_HEADERFUNCTION, receive_header_data);
    curl_easy_setopt(easy_handle_, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy_handle_, CURLOPT_WRITEFUNCTION, receive_body_data);
    curl_easy_setopt(easy_handle_, CURLOPT_WRITEDATA, this);

    if (plan_.method == http_request_mode::post)
    {
        curl_easy_setopt(easy_handle_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(plan_.body.size()));
        // libcurl does not copy the body but reads it from plan_ during the transfer. A null
        // pointer would make it ask a read callback instead, hence the empty text.
        curl_easy_setopt(easy_handle_, CURLOPT_POSTFIELDS, plan_.body.empty() ? "" : as_text(plan_.body).data());
    }
    else if (plan_.method == http_request_mode::head)
    {
        curl_easy_setopt(easy_handle_, CURLOPT_NOBODY, 1L);
    }

    for (const string& line : plan_.header_lines)
        headers_ = curl_slist_append(headers_, line.c_str());
    curl_easy_setopt(easy_handle_, CURLOPT_HTTPHEADER, headers_);

    if (plan_.connection_time_out > 0)
        curl_easy_setopt(easy_handle_, CURLOPT_CONNECTTIMEOUT, long{plan_.connection_time_out});
    if (plan_.low_speed_time_out > 0)
    {
        curl_easy_setopt(easy_handle_, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(easy_handle_, CURLOPT_LOW_SPEED_TIME, long{plan_.low_speed_time_out});
    }
}

http_transfer::~http_transfer()
{
    // The order matters: the easy handle leaves the multi handle before it is cleaned up, and the
    // header list that it uses is freed last.
    leave();
    curl_easy_cleanup(easy_handle_);
    curl_slist_free_all(headers_);
}

void http_transfer::join(http_multi& multi)
{
    multi_ = &multi;
    curl_multi_add_handle(multi.handle_.get(), easy_handle_);
}

// May be called repeatedly: the exchange clears multi_, so a second call does nothing.
void http_transfer::leave()
{
    if (multi_)
        curl_multi_remove_handle(std::exchange(multi_, nullptr)->handle_.get(), easy_handle_);
}

std::optional<int> http_transfer::conclude(int result)
{
    // Redirects are followed here: libcurl would carry the session's identifiers to any host.
    const char* target = nullptr;
    if (result == CURLE_OK && response_->is_redirect())
        curl_easy_getinfo(easy_handle_, CURLINFO_REDIRECT_URL, &target);
    if (target)
        result = follow(target);
    if (target && result == CURLE_OK)
        return std::nullopt;

    record_statistics();
    leave();
    return result;
}

int http_transfer::follow(const string& target)
{
    const char* last_url = nullptr;
    curl_easy_getinfo(easy_handle_, CURLINFO_EFFECTIVE_URL, &last_url);
    // Copied because the pointer belongs to the handle, which gets a new URL below.
    const string origin{text_or_empty(last_url)};
    // Twenty redirects are followed; the 21st ends the transfer.
    if (++redirects_ > most_redirects)
        return CURLE_TOO_MANY_REDIRECTS;
    if (url_part(origin, url_component::scheme) == "https" && url_part(target, url_component::scheme) != "https")
        return CURLE_UNSUPPORTED_PROTOCOL;

    http_multi& multi = *multi_;
    leave();
    curl_easy_setopt(easy_handle_, CURLOPT_URL, target.c_str());
    // Once taken off, the header lines stay off for the rest of the transfer, even if a later
    // redirect leads back.
    if (!same_host(origin, target))
        curl_easy_setopt(easy_handle_, CURLOPT_HTTPHEADER, nullptr);
    // A 302 turns a POST into a GET while a 307 repeats it. The handle keeps that choice, so a 307
    // after a 302 is still sent as a GET.
    if (plan_.method == http_request_mode::post && !repeats_the_post(response_->get_status()))
        curl_easy_setopt(easy_handle_, CURLOPT_HTTPGET, 1L);
    // Must come after the status was read above, since this forgets it.
    response_->clear();
    join(multi);
    return CURLE_OK;
}

void http_transfer::record_statistics()
{
    curl_off_t size = 0;
    curl_off_t speed = 0;
    double seconds = 0;
    curl_easy_getinfo(easy_handle_, CURLINFO_SIZE_DOWNLOAD_T, &size);
    curl_easy_getinfo(easy_handle_, CURLINFO_SPEED_DOWNLOAD_T, &speed);
    curl_easy_getinfo(easy_handle_, CURLINFO_TOTAL_TIME, &seconds);
    response_->finish(static_cast<double>(size), seconds, static_cast<double>(speed));
}

std::size_t http_transfer::receive_header_data(char* data, std::size_t size, std::size_t count, void* self)
{
    auto& transfer = *static_cast<http_transfer*>(self);
    if (std::optional<http_header_event> event = transfer.response_->process_header({data, size * count}))
        transfer.header_events_.push_back(std::move(*event));
    return size * count;
}

std::size_t http_transfer::receive_body_data(char* data, std::size_t size, std::size_t count, void* self)
{
    auto& transfer = *static_cast<http_transfer*>(self);
    const byte_span bytes = as_bytes({data, size * count});
    // The body of a redirect is taken but not kept; a smaller count than was offered would end the
    // transfer with an error.
    if (transfer.response_->is_redirect())
        return bytes.size();

    const sbuff* const body = transfer.response_->get_sbuff();
    // With longest_body 100 and 90 bytes written, room is 10, so a piece of 11 ends the transfer
    // with a write error before any of it is stored.
    const std::size_t room = transfer.plan_.longest_body - (body ? body->written().size() : 0);
    if (bytes.size() > room || !transfer.response_->process_body(bytes))
        return CURL_WRITEFUNC_ERROR;
    ++transfer.body_pieces_;
    return bytes.size();
}

} // namespace clib
