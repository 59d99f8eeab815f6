// One attempt at a request, on libcurl. Main thread only.
//
// While libcurl runs, a transfer only fills its response and notes what happened. Scripts are told afterwards, so
// they may start, end or drop any request from a callback.
#pragma once

#include "http_wrap2/http_response.h"

#include <memory>

struct curl_slist;

namespace clib
{

enum class http_request_mode : std::int32_t
{
    get = 1,
    post,
    head,
    len ///< sent as a GET
};

/// Everything that a transfer sends, copied when it is prepared.
struct http_plan
{
    string url;
    http_request_mode method = http_request_mode::get;
    byte_vector body;
    vector<string> header_lines;
    int connection_time_out = 0; ///< seconds; off unless above 0
    int low_speed_time_out = 0;
    std::size_t longest_body = SIZE_MAX; ///< of the response
};

/// A set of transfers that run together and share their connections.
class http_multi
{
public:
    struct ending
    {
        void* easy_handle;
        int result;
    };

    http_multi();

    explicit operator bool() const { return handle_ != nullptr; }

    /// Moves every transfer on as far as it goes without waiting.
    void perform();

    /// Sleeps until a transfer can move on.
    void wait();

    std::optional<ending> next_ending();

private:
    friend class http_transfer;

    std::unique_ptr<void, void (*)(void*)> handle_;
};

class http_transfer : public refobject
{
public:
    /// The result of a transfer that went well, and of one whose body ended early.
    static constexpr int completed = 0;
    static constexpr int partial_file = 18;

    /// Null when libcurl has no handle to give.
    static ref<http_transfer> create(http_plan plan, ref<http_response> response);

    http_transfer(void* easy_handle, http_plan plan, ref<http_response> response);
    ~http_transfer() override;

    const http_plan& plan() const { return plan_; }
    bool is(const void* easy_handle) const { return easy_handle == easy_handle_; }

    /// The transfer runs from `join` until `leave`, and must leave before `multi` is destroyed.
    void join(http_multi& multi);
    void leave();

    /// To be called with each ending. Nothing when the transfer goes on to where it was redirected; else its result.
    std::optional<int> conclude(int result);

    /// What has come since the last call: header lines, and the number of pieces of the body.
    vector<http_header_event> take_header_events() { return std::exchange(header_events_, {}); }
    std::size_t take_body_pieces() { return std::exchange(body_pieces_, 0); }

private:
    static std::size_t receive_header_data(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t receive_body_data(char* data, std::size_t size, std::size_t count, void* self);

    int follow(const string& target);
    void record_statistics();

    void* easy_handle_;
    http_plan plan_;
    ref<http_response> response_;
    curl_slist* headers_ = nullptr;
    http_multi* multi_ = nullptr;
    int redirects_ = 0;
    vector<http_header_event> header_events_;
    std::size_t body_pieces_ = 0;
};

} // namespace clib
