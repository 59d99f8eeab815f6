// The standard allocator over the process-wide memory manager. Any thread may use it.
#pragma once

#include <cstddef>
#include <limits>
#include <new>

namespace clib
{

/// A block of the process-wide manager; throws std::bad_alloc when there is none.
void* allocate_block(std::size_t size);
void release_block(void* block) noexcept;

template <class T>
struct memory_allocator
{
    using value_type = T;

    memory_allocator() = default;

    template <class U>
    memory_allocator(const memory_allocator<U>&) noexcept
    {
    }

    T* allocate(std::size_t count)
    {
        constexpr std::size_t element_size = sizeof(T); // NOLINT(bugprone-sizeof-expression): T may be a pointer
        if (count > std::numeric_limits<std::size_t>::max() / element_size)
            throw std::bad_array_new_length{};
        return static_cast<T*>(allocate_block(count * element_size));
    }

    void deallocate(T* block, std::size_t) noexcept { release_block(block); }

    template <class U>
    bool operator==(const memory_allocator<U>&) const noexcept
    {
        return true;
    }
};

} // namespace clib
