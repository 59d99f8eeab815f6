// The root of the object model: a process-unique id, and memory from the memory manager. Any thread may make objects.
#pragma once

#include "clib/memory/memory_allocator.h"

#include <cstdint>

namespace clib
{

/// Hands out object ids, from 1 upwards.
class point_class
{
public:
    static std::int32_t gen_pid();
};

class object
{
public:
    object() = default;
    virtual ~object() = default;

    /// An id belongs to one object: a copy gets its own, and assignment changes none.
    object(const object&) {}
    object& operator=(const object&) { return *this; } // NOLINT(bugprone-unhandled-self-assignment)

    std::int32_t get_pid() const { return pid_; }

    static void* operator new(std::size_t size) { return allocate_block(size); }
    static void operator delete(void* block) noexcept { release_block(block); }

private:
    const std::int32_t pid_ = point_class::gen_pid();
};

} // namespace clib
