/*
 * Runs a request as an http_transfer, either in a blocking loop of its own or through
 * http_service. Both ways start in init_request, which makes a fresh response and transfer; a
 * transfer_ that isn't null marks the request as busy. deliver_events passes what the transfer has
 * gathered to Lua callbacks. These may terminate the request or start it anew, so code that raises
 * them holds its own reference to the transfer and compares it with transfer_ afterwards.
 */
#include "http_wrap2/http_request.h"

#include "clib/system/system.h"
#include "http_wrap2/http_events.h"
#include "http_wrap2/http_service.h"

#include <algorithm>

namespace clib
{
namespace
{

// Counts the first try too.
constexpr int tries_allowed = 3;
constexpr std::string_view line_breaks = "\r\n";

/// Leaves out a header without a value, and one that would smuggle in another line.
void add_header_line(vector<string>& lines, std::string_view name, std::string_view value)
{
    // "ab\r\n" becomes "ab". For a value of line breaks alone the search gives npos, and npos + 1
    // wraps to 0, which leaves it empty.
    value = value.substr(0, value.find_last_not_of(line_breaks) + 1); // the session's identifiers come with theirs
    string line = string{name}.append(": ").append(value);
    if (!value.empty() && line.find_first_of(line_breaks) == line.npos)
        lines.push_back(std::move(line));
}

} // namespace

bool http_request::set_url(const char* url)
{
    if (url)
        url_ = url;
    return url != nullptr;
}

void http_request::set_method(const char* name)
{
    if (!name)
        return;
    const std::string_view text = name;
    if (text == "post")
        method_ = http_request_mode::post;
    else if (text == "head")
        method_ = http_request_mode::head;
    else
        method_ = text == "len" ? http_request_mode::len : http_request_mode::get;
}

void http_request::set_attr(std::string_view name, std::string_view value)
{
    if (!name.empty() && !value.empty())
        attributes_.set(name, value);
}

bool http_request::set_send_body(const char* text)
{
    const byte_span bytes = as_bytes(text_or_empty(text));
    body_.insert(body_.end(), bytes.begin(), bytes.end());
    return text != nullptr;
}

bool http_request::set_send_data(const sbuff* buffer)
{
    if (buffer)
        body_.insert(body_.end(), buffer->unread().begin(), buffer->unread().end());
    return buffer != nullptr;
}

void http_request::set_call_back(std::string_view code, std::string_view attr, std::string_view body,
                                 std::string_view finish)
{
    code_script_ = code;
    attr_script_ = attr;
    body_script_ = body;
    finish_script_ = finish;
}

bool http_request::sync_request()
{
    // Keeps the request alive if a callback drops the last other reference.
    const ref<http_request> self = this;
    http_multi multi; // of its own, so that no other request's callback runs inside this call
    if (!multi || !init_request())
        return false;

    // Holding the old transfer also keeps its address from being reused, so the comparison in the
    // loop can't mistake a new transfer for it.
    const ref<http_transfer> transfer = transfer_;
    transfer->join(multi);
    while (true)
    {
        multi.perform();
        // Comes before the check for an ending, so that events from the last round are still
        // delivered.
        deliver_events();
        if (transfer_ != transfer)
            return false; // a callback has terminated it

        // An ending for which conclude gives no result sends the loop round again.
        if (const std::optional<http_multi::ending> ending = multi.next_ending(); !ending)
        {
            multi.wait();
        }
        else if (const std::optional<int> result = transfer->conclude(ending->result))
        {
            // Frees the request for another run. finish isn't called on this path, so result_
            // keeps its earlier value.
            transfer_.reset();
            return *result == http_transfer::completed;
        }
    }
}

bool http_request::asyc_request()
{
    return init_request() && http_service::get_instance().add(this);
}

bool http_request::terminate()
{
    const ref<http_request> self = this;
    http_service::get_instance().remove(this);
    // transfer_ is null from here on, which is how deliver_events and sync_request notice a
    // termination from within a callback.
    if (transfer_)
        std::exchange(transfer_, nullptr)->leave();
    return true;
}

void http_request::dispose()
{
    attributes_.clear();
    terminate();
}

bool http_request::init_request()
{
    if (transfer_)
        return false;
    tries_made_ = 0;
    response_ = make_ref<http_response>(); // a script may still hold the last one
    transfer_ = http_transfer::create(
        {url_, method_, body_, init_header(), connection_time_out_, low_speed_time_out_, longest_response_}, response_);
    return transfer_ != nullptr;
}

vector<string> http_request::init_header() const
{
    vector<string> lines;
    const auto add_default = [&](std::string_view name, std::string_view value)
    {
        // A header of the request's own displaces the default in any case: "ua" keeps the default
        // "UA" from being sent.
        const auto replaces_it = [name](const http_attr& own) { return equal_ignoring_case(own.name, name); };
        if (use_default_attr_ && std::none_of(attributes_.begin(), attributes_.end(), replaces_it))
            add_header_line(lines, name, value);
    };
    add_default("gid", http_response::gid_);
    add_default("xid", http_response::xid_);
    add_default("sid", http_response::sid_);
    add_default("serial", text_or_empty(system::getinfo("serial")));
    add_default("deviceid", text_or_empty(system::getinfo("deviceid")));
    add_default("UA", text_or_empty(system::getinfo("ua")));
    add_default("channel", text_or_empty(system::getinfo("channel")));
    add_default("Cache-Control", "no-cache");
    add_default("Connection", "Keep-Alive");

    for (const http_attr& own : attributes_)
        add_header_line(lines, own.name, own.value);
    return lines;
}

void http_request::deliver_events()
{
    const ref<http_transfer> transfer = transfer_;
    if (!transfer)
        return;

    for (const http_header_event& event : transfer->take_header_events())
    {
        // The callback before may have ended this transfer; the remaining events must not reach
        // the scripts after that.
        if (transfer_ != transfer)
            return;
        if (event.status)
            http_code_process(*this, code_script_, event.line.value, *event.status);
        else
            http_attr_process(*this, attr_script_, event.line.name, event.line.value);
    }
    // One call for each piece that has come since the last delivery. The event carries no bytes; a
    // script finds them in the response.
    for (std::size_t pieces = transfer->take_body_pieces(); pieces > 0 && transfer_ == transfer; --pieces)
        http_body_process(*this, body_script_);
}

void http_request::finish(int result)
{
    // Cleared before the finish callback, so that the script can start the request again from
    // inside it.
    const ref<http_transfer> ended = std::exchange(transfer_, nullptr);
    // The first and second partial endings raise the count to 1 and 2 and lead to another try; the
    // third makes it 3 and is reported.
    if (result == http_transfer::partial_file && ++tries_made_ < tries_allowed)
    {
        // Empties the same response object, so the new try doesn't append to the part already
        // received.
        response_->clear();
        // Built from the ended transfer's plan, as init_request would set the count of tries back
        // to 0.
        transfer_ = http_transfer::create(ended->plan(), response_);
        if (http_service::get_instance().add(this))
            return;
    }

    if (!finish_script_.empty())
    {
        // Must be set before the call, because the event reads its code from the request.
        result_ = result;
        http_finish_process(*this, finish_script_);
    }
}

} // namespace clib
