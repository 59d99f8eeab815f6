// Cuts a connection's incoming bytes into packets. One thread at a time.
#pragma once

#include "clib/io/bytes.h"
#include "clib/net/session.h"

namespace clib
{

class package_framer
{
public:
    /// `owner` makes the headers and packets.
    explicit package_framer(session& owner) : owner_(owner) {}

    /// Takes the next bytes of the stream, cut anywhere, and appends the packets that they complete. False at a header
    /// with an impossible length: the rest of the stream cannot be framed.
    bool feed(byte_span bytes, vector<ref<npackage>>& packages);

private:
    bool feed_header(byte_span& bytes);
    bool feed_body(byte_span& bytes);

    session& owner_;
    ref<npackage_header> header_;
    byte_vector header_bytes_;
    ref<npackage> package_; // null until the header is whole
    std::size_t missing_body_ = 0;
};

} // namespace clib
