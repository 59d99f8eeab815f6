// A connection's outgoing packets, and the bytes of them that are being written. Its owner does the locking.
#pragma once

#include "clib/io/bytes.h"
#include "clib/net/npackage.h"

#include <array>

namespace clib
{

/// A burst of small packets is copied together, to go out in one write. A lone or large packet is written in place.
class send_queue
{
public:
    static constexpr std::size_t coalescing_size = 8196;

    void push(ref<npackage> package) { waiting_.push_back(std::move(package)); }

    /// These two leave out what has been handed to a write.
    bool empty() const { return waiting_.empty(); }
    void clear() { waiting_.clear(); }

    /// Whether there is anything for `next_bytes` to give.
    bool has_bytes() const { return is_in_batch() || !empty(); }

    /// What to write next. The ranges stay valid until they are consumed.
    const std::array<byte_span, 2>& next_bytes();
    void consume(std::size_t written);

private:
    bool is_in_batch() const { return !unwritten_[0].empty() || !unwritten_[1].empty(); }
    void start_batch();
    ref<npackage> take_oldest();

    queue<ref<npackage>> waiting_;
    byte_vector buffer_;
    ref<npackage> in_place_;
    std::array<byte_span, 2> unwritten_; // of the buffer, and of the body that is written in place
};

} // namespace clib
