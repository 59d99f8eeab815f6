// The server's side of uploads, for use inside a `loopback_server`. Any thread.
#pragma once

#include "support/loopback.h"

#include <map>
#include <mutex>
#include <vector>

namespace test
{

/// Accepts every file from its start, and acknowledges every chunk.
class upload_receiver
{
public:
    /// Answers a message of the upload protocol; false for any other.
    bool answer(const peer& client, const message& received);

    /// The files that have arrived whole and with the right CRC, in the order they did.
    std::vector<std::string> files() const;

private:
    mutable std::mutex mutex_;
    std::map<std::uint32_t, std::string> partial_;
    std::vector<std::string> complete_;
};

} // namespace test
