// The pooled allocator behind every object, string and container. A thread-safe manager may be used from any thread.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace clib
{

/// Serves small requests from size classes of 8, 16, 32... bytes and the rest from the system heap. A four-byte header
/// in front of each block says where it came from. Every block is aligned to 16 bytes.
class memory_manager
{
public:
    static constexpr std::uint32_t default_class_count = 6;
    static constexpr std::size_t alignment = 16;

    /// Under a sanitizer every block comes from the system heap, so that the pools hide no misuse from it.
#ifdef FENRA_SANITIZED
    static constexpr bool uses_pools = false;
#else
    static constexpr bool uses_pools = true;
#endif

    memory_manager(std::uint32_t class_count, bool thread_safe);
    ~memory_manager();

    /// The process-wide, thread-safe manager. It is never destroyed: other statics free into it at exit.
    static memory_manager& get_instance();

    /// At least `size` bytes, or null when the system has none left.
    void* get_memory(std::size_t size);

    /// Takes back a block of this manager; null is ignored.
    void release_memory(void* block);

    /// Moves a block's content into a new block of `size` bytes. On failure gives null and leaves the old one valid.
    void* realloc_memory(void* block, std::size_t size);

    /// Returns the chunks that have no block in use to the system.
    void release_idle_memory();

    /// The sum of all requests ever served, headers included.
    std::uint64_t get_all_malloc_memory() const;

private:
    class size_class;

    /// The pools are held for a few instructions at a time, for which a mutex would cost more than the work.
    class spin_lock
    {
    public:
        void lock();
        void unlock() { held_.clear(std::memory_order_release); }

    private:
        std::atomic_flag held_;
    };

    std::unique_lock<spin_lock> lock_pools() const;
    void* get_system_block(std::size_t size);

    const std::uint32_t class_count_;
    const bool thread_safe_;
    mutable spin_lock lock_;
    std::vector<std::unique_ptr<size_class>> classes_;
    std::uint64_t pooled_total_ = 0;
    std::atomic<std::uint64_t> system_total_ = 0;
};

} // namespace clib
