/*
 * Takes in a response piece by piece: process_header splits a line into an event for the scripts
 * and records it, and process_body appends to a buffer that is made when first needed. Some
 * headers also have an effect of their own, such as the session's identifiers, which belong to the
 * class rather than to one response and are sent along by later requests.
 */
#include "http_wrap2/http_response.h"

#include "clib/io/size_hint.h"

#include <algorithm>
#include <charconv>

namespace clib
{
namespace
{

constexpr std::string_view digits = "0123456789";
constexpr std::string_view status_prefix = "HTTP/1.";

std::string_view from(std::string_view text, std::size_t position)
{
    // A failed search passes npos, which substr would throw on; clamped, it gives an empty text.
    return text.substr(std::min(position, text.size()));
}

std::string_view without_blanks(std::string_view text)
{
    text = from(text, text.find_first_not_of(' '));
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

/// The number that `text` begins with; 0 when there is none, or it is too large.
template <class Number>
Number leading_number(std::string_view text)
{
    Number number = 0;
    // from_chars leaves the number untouched on failure, so the 0 above stands.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

bool is_status_line(std::string_view line)
{
    return line.starts_with(status_prefix) && line.find_first_of(digits, status_prefix.size()) == status_prefix.size();
}

} // namespace

bool http_response::is_redirect() const
{
    const auto is_location = [](const http_attr& header) { return equal_ignoring_case(header.name, "Location"); };
    return status_ >= 300 && status_ < 400 && std::any_of(attributes_.begin(), attributes_.end(), is_location);
}

std::optional<std::string_view> http_response::get_text() const
{
    // No body at all gives nothing, unlike an empty one. The text stops at the first zero byte.
    return body_ ? std::optional{until_zero(as_text(body_->written()))} : std::nullopt;
}

void http_response::clear()
{
    // The session's identifiers and the download figures are left as they are.
    status_ = -1;
    body_.reset();
    content_type_.clear();
    attributes_.clear();
}

std::optional<http_header_event> http_response::process_header(std::string_view line)
{
    if (is_status_line(line))
    {
        // The search starts behind the minor version's digit: "HTTP/1.1 404 Not Found" gives "404
        // Not Found", hence status 404 and the text "Not Found".
        const std::string_view number = from(line, line.find_first_of(digits, status_prefix.size() + 1));
        const std::size_t blank = number.find(' ');
        status_ = leading_number<int>(number);
        return http_header_event{status_, {{}, string{blank == number.npos ? "" : number.substr(blank + 1)}}};
    }

    // Only the first colon separates, so "Date: 10:20" has the value "10:20".
    const std::size_t colon = line.find(':');
    const std::string_view name = without_blanks(line.substr(0, colon));
    if (colon == line.npos || name.empty())
        return std::nullopt;
    const std::string_view value = without_blanks(line.substr(colon + 1));
    add_attr(name, value);
    return http_header_event{std::nullopt, {string{name}, string{value}}};
}

void http_response::add_attr(std::string_view name, std::string_view value)
{
    attr_process(name, value);
    attributes_.set(name, value);
}

void http_response::attr_process(std::string_view name, std::string_view value)
{
    // The identifiers below are matched with case, unlike the two standard headers. A
    // Content-Length creates the body even if no bytes follow, and one that can't be read counts
    // as 0.
    if (equal_ignoring_case(name, "Content-Type"))
        content_type_ = value;
    else if (equal_ignoring_case(name, "Content-Length"))
        body().check_size(std::min(leading_number<std::size_t>(value), largest_reservation));
    else if (name == "gid")
        gid_ = value;
    else if (name == "xid")
        xid_ = value;
    else if (name == "sid")
        sid_ = value;
}

bool http_response::process_body(byte_span bytes)
{
    // An empty piece succeeds without creating a body.
    return bytes.empty() || body().write_span(bytes);
}

void http_response::finish(double size, double seconds, double speed)
{
    down_size_ = size;
    down_time_ = seconds;
    down_speed_ = speed;
}

sbuff& http_response::body()
{
    if (!body_)
        body_ = make_ref<sbuff>();
    return *body_;
}

} // namespace clib
