// An HTTP request, which can be run again and again, blocking or through the service. Main thread only.
#pragma once

#include "http_wrap2/http_transfer.h"

namespace clib
{

class http_request : public refobject
{
public:
    static ref<http_request> create() { return make_ref<http_request>(); }

    /// False for null.
    bool set_url(const char* url);
    const string& get_url() const { return url_; }

    /// "get", "post", "head" or "len", in lower case; any other text is "get", and null changes nothing.
    void set_method(const char* name);
    void set_method(http_request_mode method) { method_ = method; }
    http_request_mode get_method() const { return method_; }

    /// In seconds; off unless above 0. The second ends a transfer that stays below a byte a second for that long.
    void set_connection_time_out(int seconds) { connection_time_out_ = seconds; }
    int get_connection_time_out() const { return connection_time_out_; }
    void set_low_speed_time_out(int seconds) { low_speed_time_out_ = seconds; }
    int get_low_speed_time_out() const { return low_speed_time_out_; }

    /// Among waiting requests, the higher goes first.
    void set_priority(int priority) { priority_ = priority; }
    int get_priority() const { return priority_; }

    /// A script's own number, handed back in every callback.
    void set_extend(double extend) { extend_ = extend; }
    double get_extend() const { return extend_; }

    /// A longer body fails the transfer.
    void set_longest_response(std::size_t size) { longest_response_ = size; }

    /// Whether the session's identifiers and the device's headers are sent.
    void set_default_attr(bool use) { use_default_attr_ = use; }
    bool use_default_attr() const { return use_default_attr_; }

    /// Headers to send. An empty name or value is ignored.
    void set_attr(std::string_view name, std::string_view value);
    const char* get_attr(std::string_view name) const { return attributes_.get(name); }
    bool del_attr(std::string_view name) { return attributes_.remove(name); }

    /// Both append to the body of a POST, and give false for null. The buffer's unread bytes stay unread.
    bool set_send_body(const char* text);
    bool set_send_data(const sbuff* buffer);
    const std::uint8_t* get_post_body() const { return body_.empty() ? nullptr : body_.data(); }
    std::size_t post_body_length() const { return body_.size(); }

    /// Dotted names of Lua functions for the status line, each header, each piece of the body, and the end.
    void set_call_back(std::string_view code, std::string_view attr, std::string_view body, std::string_view finish);
    void set_call_back_code(std::string_view name) { code_script_ = name; }
    void set_call_back_attr(std::string_view name) { attr_script_ = name; }
    void set_call_back_body(std::string_view name) { body_script_ = name; }
    void set_call_back_finish(std::string_view name) { finish_script_ = name; }

    /// Blocks for the whole transfer, and makes every callback but the last. True when it ended without an error.
    /// Both forms give false for a request that is waiting or running already.
    bool sync_request();
    bool asyc_request();

    /// Ends the transfer where it stands; no callback follows.
    bool terminate();

    /// Terminates, and forgets the headers.
    void dispose();

    /// Of the latest transfer; null before the first.
    http_response* get_response() const { return response_.get(); }

    /// libcurl's code for the latest transfer that had a finish callback.
    int get_result() const { return result_; }

private:
    friend class http_service;

    bool init_request();
    vector<string> init_header() const;
    void deliver_events();
    void finish(int result);

    string url_;
    http_request_mode method_ = http_request_mode::get;
    int connection_time_out_ = 0;
    int low_speed_time_out_ = 0;
    int priority_ = 0;
    double extend_ = 0;
    std::size_t longest_response_ = SIZE_MAX;
    bool use_default_attr_ = true;
    http_attr_list attributes_;
    byte_vector body_;
    string code_script_;
    string attr_script_;
    string body_script_;
    string finish_script_;

    ref<http_transfer> transfer_; // null unless the request is waiting or running
    ref<http_response> response_;
    int tries_made_ = 0;
    int result_ = 0;
};

} // namespace clib
