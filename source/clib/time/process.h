// Work that runs once a frame, and the manager that steps it. Main thread only.
#pragma once

#include "clib/memory/deferred_list.h"

#include <cstdint>

namespace clib
{

class process
{
public:
    virtual ~process() = default;

    /// `elapsed` is whatever the caller counts frame time in; a process that needs exact time reads the game clock.
    virtual void update(std::uint32_t elapsed) = 0;
};

/// Borrows its processes. Additions and removals take effect at the start of the next step.
class process_manager
{
public:
    static process_manager& get_instance();

    /// Both give false for null.
    bool add(process* work);
    bool remove(process* work);

    bool update(std::uint32_t elapsed);

private:
    deferred_list<process*> processes_;
};

} // namespace clib
