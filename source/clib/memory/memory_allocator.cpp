#include "clib/memory/memory_allocator.h"

#include "clib/memory/memory_manager.h"

namespace clib
{

void* allocate_block(std::size_t size)
{
    void* const block = memory_manager::get_instance().get_memory(size);
    if (!block)
        throw std::bad_alloc{};
    return block;
}

void release_block(void* block) noexcept
{
    memory_manager::get_instance().release_memory(block);
}

} // namespace clib
