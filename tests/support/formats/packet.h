// Packets as they travel on a connection.
#pragma once

#include "support/formats/bytes.h"

namespace test
{

/// The header with its length worked out, and the body.
inline std::string packet(std::uint32_t id, std::string_view body = "")
{
    return u32(id) + u32(8 + static_cast<std::int64_t>(body.size())) + std::string{body};
}

} // namespace test
