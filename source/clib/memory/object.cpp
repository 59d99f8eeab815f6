#include "clib/memory/object.h"

#include <atomic>

namespace clib
{

std::int32_t point_class::gen_pid()
{
    static std::atomic<std::uint32_t> last_id = 0;
    return static_cast<std::int32_t>(last_id.fetch_add(1, std::memory_order_relaxed) + 1);
}

} // namespace clib
