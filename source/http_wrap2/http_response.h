// What one transfer has brought: the status, the headers and the body. Main thread only, until the transfer is over.
#pragma once

#include "clib/io/sbuff.h"
#include "http_wrap2/http_attr.h"

#include <optional>

namespace clib
{

/// A header line that scripts are told of. Texts keep their line ending.
struct http_header_event
{
    std::optional<int> status; ///< set for the status line, whose text is the value
    http_attr line;
};

class http_response : public refobject
{
public:
    /// The session's identifiers: the last values of the headers of these names, which requests send back.
    static inline string gid_;
    static inline string xid_;
    static inline string sid_;

    /// -1 until a status line has come.
    int get_status() const { return status_; }
    bool succeeded() const { return status_ >= 200 && status_ < 300; }
    bool is_redirect() const;

    /// Null until the first byte or a "Content-Length" has come.
    sbuff* get_sbuff() const { return body_.get(); }
    std::optional<std::string_view> get_text() const;

    const string& get_content_type() const { return content_type_; }
    const char* get_attr(std::string_view name) const { return attributes_.get(name); }

    /// Bytes, seconds, and bytes a second.
    double get_down_size() const { return down_size_; }
    double get_down_time() const { return down_time_; }
    double get_down_speed() const { return down_speed_; }

    /// Forgets the status, the headers and the body.
    void clear();

    /// Takes one line with its ending; nothing comes of a line that is neither a status nor a header.
    std::optional<http_header_event> process_header(std::string_view line);
    void add_attr(std::string_view name, std::string_view value);

    /// False when there is no memory for the bytes.
    bool process_body(byte_span bytes);
    void finish(double size, double seconds, double speed);

private:
    void attr_process(std::string_view name, std::string_view value);
    sbuff& body();

    int status_ = -1;
    ref<sbuff> body_;
    string content_type_;
    http_attr_list attributes_;
    double down_size_ = 0;
    double down_time_ = 0;
    double down_speed_ = 0;
};

} // namespace clib
