#include "clib/net/send_queue.h"

#include <algorithm>

namespace clib
{

const std::array<byte_span, 2>& send_queue::next_bytes()
{
    if (!is_in_batch() && !empty())
        start_batch();
    return unwritten_;
}

void send_queue::consume(std::size_t written)
{
    for (byte_span& part : unwritten_)
    {
        const std::size_t size = std::min(written, part.size());
        part = part.subspan(size);
        written -= size;
    }
    if (!is_in_batch())
        in_place_ = nullptr;
}

void send_queue::start_batch()
{
    const auto oldest_fits = [&]
    { return buffer_.size() + waiting_.front()->get_header()->get_length() <= coalescing_size; };

    buffer_.clear();
    if (waiting_.size() == 1 || !oldest_fits())
    {
        in_place_ = take_oldest();
        unwritten_ = {buffer_, in_place_->written()};
        return;
    }
    while (!empty() && oldest_fits())
    {
        const ref<npackage> package = take_oldest();
        const byte_span body = package->written();
        buffer_.insert(buffer_.end(), body.begin(), body.end());
    }
    unwritten_ = {buffer_, {}};
}

/// Takes the packet off the queue and appends its header to the buffer.
ref<npackage> send_queue::take_oldest()
{
    ref<npackage> package = std::move(waiting_.front());
    waiting_.pop_front();

    const npackage_header& header = *package->get_header();
    buffer_.resize(buffer_.size() + header.get_header_size());
    header.unserial(std::span{buffer_}.last(header.get_header_size()));
    return package;
}

} // namespace clib
