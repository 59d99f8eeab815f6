// A base for a program that runs its own main loop on the calling thread. `exit` may be called from any thread.
#pragma once

#include <atomic>
#include <cstdint>

namespace clib
{

class base_app
{
public:
    virtual ~base_app() = default;

    /// Creates, steps about once a millisecond until `exit`, and gives the result of `close`; false if `create`
    /// refuses.
    bool run(bool = false);

    /// Ends the loop after the current step.
    virtual void exit() { exiting_ = true; }

    virtual bool create() { return true; }
    virtual void step(std::uint32_t elapsed_ms) = 0;
    virtual bool close() { return true; }

private:
    std::atomic<bool> exiting_ = false;
};

} // namespace clib
