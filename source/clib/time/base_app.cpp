#include "clib/time/base_app.h"

#include "clib/time/time_ex.h"

#include <thread>
#include <utility>

namespace clib
{

bool base_app::run(bool)
{
    if (!create())
        return false;

    std::uint64_t last = time_ex::get_tick();
    while (!exiting_)
    {
        const std::uint64_t now = time_ex::get_tick();
        step(static_cast<std::uint32_t>(now - std::exchange(last, now)));
        std::this_thread::sleep_for(std::chrono::milliseconds{1});
    }
    return close();
}

} // namespace clib
