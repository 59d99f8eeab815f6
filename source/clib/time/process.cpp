#include "clib/time/process.h"

namespace clib
{

process_manager& process_manager::get_instance()
{
    static process_manager instance;
    return instance;
}

bool process_manager::add(process* work)
{
    if (work)
        processes_.add(work);
    return work != nullptr;
}

bool process_manager::remove(process* work)
{
    if (work)
        processes_.remove(work);
    return work != nullptr;
}

bool process_manager::update(std::uint32_t elapsed)
{
    processes_.apply();
    for (process* work : processes_.items())
        work->update(elapsed);
    return true;
}

} // namespace clib
