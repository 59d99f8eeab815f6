#include "clib/memory/memory_manager.h"

#include <boost/pool/pool.hpp>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <thread>
#include <vector>

// A pooled block starts on a 16-byte boundary and leaves its last four bytes unused: they are the header of the block
// that follows it. A chunk, like a block of the system heap, has a 16-byte prefix that ends with the first header.

namespace clib
{
namespace
{

using block_header = std::uint32_t; // the index of the block's size class, or system_block

constexpr block_header system_block = std::numeric_limits<block_header>::max();
constexpr std::size_t header_size = sizeof(block_header);
constexpr std::size_t prefix_size = memory_manager::alignment;
constexpr std::size_t smallest_class = 8;
constexpr std::size_t first_chunk_blocks = 32;

constexpr std::size_t usable_size_of_class(std::uint32_t index)
{
    return (smallest_class << index) - header_size;
}

constexpr block_header class_for(std::size_t size)
{
    return std::bit_width((size + header_size - 1) / smallest_class);
}

template <class T>
T& stored_before(void* block, std::size_t distance)
{
    return *reinterpret_cast<T*>(static_cast<char*>(block) - distance);
}

block_header& header_of(void* block)
{
    return stored_before<block_header>(block, header_size);
}

std::size_t& size_of_system_block(void* block)
{
    return stored_before<std::size_t>(block, prefix_size);
}

/// The system heap with room for a prefix, in the form that Boost.Pool takes its chunks from.
struct prefixed_heap
{
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;

    static char* malloc(size_type size)
    {
        if (size > std::numeric_limits<difference_type>::max() - prefix_size)
            return nullptr;
        auto* const start = static_cast<char*>(std::malloc(prefix_size + size));
        return start ? start + prefix_size : nullptr;
    }

    static void free(char* block) { std::free(block - prefix_size); }
};

} // namespace

/// A pool whose free list is a plain stack; it is only put in address order when chunks are to be returned.
class memory_manager::size_class : boost::pool<prefixed_heap>
{
public:
    explicit size_class(std::uint32_t index) : pool(std::max(smallest_class << index, alignment), first_chunk_blocks) {}

    void* pop() { return store().empty() ? grow() : store().malloc(); }
    void push(void* block) { store().free(block); }

    void release_idle_chunks()
    {
        std::vector<void*> idle;
        while (!store().empty())
            idle.push_back(store().malloc());
        std::ranges::sort(idle, std::ranges::greater{});
        for (void* block : idle)
            push(block);
        release_memory();
    }

private:
    [[gnu::noinline]] void* grow() { return ordered_malloc(); }
};

memory_manager::memory_manager(std::uint32_t class_count, bool thread_safe)
    : class_count_(class_count), thread_safe_(thread_safe)
{
    for (std::uint32_t index = 0; index < class_count_; ++index)
        classes_.push_back(std::make_unique<size_class>(index));
}

memory_manager::~memory_manager() = default;

memory_manager& memory_manager::get_instance()
{
    static auto* const instance = new memory_manager(default_class_count, true);
    return *instance;
}

void* memory_manager::get_memory(std::size_t size)
{
    if (!uses_pools || class_count_ == 0 || size > usable_size_of_class(class_count_ - 1))
        return get_system_block(size);

    const block_header index = class_for(size);
    const auto lock = lock_pools();
    void* const block = classes_[index]->pop();
    if (block)
    {
        header_of(block) = index;
        pooled_total_ += size + header_size;
    }
    return block;
}

void memory_manager::release_memory(void* block)
{
    if (!block)
        return;
    const block_header index = header_of(block);
    if (index == system_block)
        return prefixed_heap::free(static_cast<char*>(block));

    const auto lock = lock_pools();
    classes_[index]->push(block);
}

void* memory_manager::realloc_memory(void* block, std::size_t size)
{
    void* const moved = get_memory(size);
    if (moved && block)
    {
        const block_header index = header_of(block);
        const std::size_t usable = index == system_block ? size_of_system_block(block) : usable_size_of_class(index);
        std::memcpy(moved, block, std::min(usable, size));
        release_memory(block);
    }
    return moved;
}

void memory_manager::release_idle_memory()
{
    const auto lock = lock_pools();
    for (const auto& pool : classes_)
        pool->release_idle_chunks();
}

std::uint64_t memory_manager::get_all_malloc_memory() const
{
    const auto lock = lock_pools();
    return pooled_total_ + system_total_.load(std::memory_order_relaxed);
}

inline void memory_manager::spin_lock::lock()
{
    constexpr int tries_before_sleeping = 64; // yielding alone would starve a holder of lower priority
    for (int tries = 0; held_.test_and_set(std::memory_order_acquire); ++tries)
    {
        if (tries < tries_before_sleeping)
            std::this_thread::yield();
        else
            std::this_thread::sleep_for(std::chrono::microseconds{50});
    }
}

inline std::unique_lock<memory_manager::spin_lock> memory_manager::lock_pools() const
{
    return thread_safe_ ? std::unique_lock{lock_} : std::unique_lock<spin_lock>{};
}

void* memory_manager::get_system_block(std::size_t size)
{
    void* const block = prefixed_heap::malloc(size);
    if (block)
    {
        header_of(block) = system_block;
        size_of_system_block(block) = size;
        system_total_.fetch_add(size + header_size, std::memory_order_relaxed);
    }
    return block;
}

} // namespace clib
