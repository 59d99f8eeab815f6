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

} // namespace clib
