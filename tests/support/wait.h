// Waiting for a condition, which is the only kind of waiting that holds on a busy machine.
#pragma once

#include <chrono>
#include <thread>

namespace test
{

/// Asks `condition`, which may also pump what it waits for, until it holds; false when patience runs out.
bool eventually(const auto& condition, std::chrono::seconds patience = std::chrono::minutes{1})
{
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!condition())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds{1});
    }
    return true;
}

} // namespace test
