#include "clib/memory/refobject.h"

namespace clib
{

void refobject::add_ref()
{
    count_.fetch_add(1, std::memory_order_relaxed);
}

void refobject::del_ref()
{
    if (drop_reference())
        delete this;
}

bool refobject::add_ref_if_alive()
{
    std::int32_t count = count_.load(std::memory_order_relaxed);
    while (count > 0)
    {
        if (count_.compare_exchange_weak(count, count + 1, std::memory_order_relaxed))
            return true;
    }
    return false;
}

} // namespace clib
