#include "clib/memory/map.h"
#include "clib/memory/memory_manager.h"
#include "clib/memory/refobject.h"

#include <gtest/gtest.h>

#include <cstring>
#include <thread>

namespace
{

using clib::memory_manager;

TEST(memory_manager, blocks_of_every_size_are_aligned_and_leave_their_neighbours_alone)
{
    memory_manager manager{memory_manager::default_class_count, false};
    std::vector<std::pair<char*, std::size_t>> blocks;
    std::uint64_t total = 0;
    for (std::size_t size = 0; size < 900; ++size)
    {
        const std::size_t wanted = size / 3;
        auto* const block = static_cast<char*>(manager.get_memory(wanted));
        ASSERT_EQ(reinterpret_cast<std::uintptr_t>(block) % 16, 0u);
        std::memset(block, 'x', wanted);
        blocks.emplace_back(block, wanted);
        total += wanted + 4;
    }
    for (const auto& [block, size] : blocks)
    {
        EXPECT_EQ(std::string_view(block, size), std::string(size, 'x'));
        manager.release_memory(block);
    }
    manager.release_memory(nullptr);
    EXPECT_EQ(manager.get_all_malloc_memory(), total);
}

#ifndef FENRA_SANITIZED
TEST(memory_manager, a_released_block_is_the_next_of_its_class)
{
    memory_manager manager{memory_manager::default_class_count, false};
    for (const auto& [smallest, largest] : {std::pair{0, 4}, {5, 12}, {13, 28}, {29, 60}, {61, 124}, {125, 252}})
    {
        void* const block = manager.get_memory(smallest);
        manager.release_memory(block);
        void* const larger = manager.get_memory(largest + 1);
        EXPECT_NE(larger, block);
        EXPECT_EQ(manager.get_memory(largest), block);
        manager.release_memory(larger);
    }
}

TEST(memory_manager, an_impossible_request_gives_null_and_keeps_the_old_block)
{
    memory_manager manager{memory_manager::default_class_count, false};
    EXPECT_EQ(manager.get_memory(SIZE_MAX - 2), nullptr);
    auto* const block = static_cast<char*>(std::memcpy(manager.get_memory(5), "kept", 5));
    EXPECT_EQ(manager.realloc_memory(block, SIZE_MAX / 4), nullptr);
    EXPECT_STREQ(block, "kept");
}
#endif

TEST(memory_manager, content_survives_reallocation_and_the_release_of_idle_chunks)
{
    memory_manager manager{memory_manager::default_class_count, true};
    void* block = std::memcpy(manager.realloc_memory(nullptr, 10), "123456789", 10);
    for (const std::size_t size : {100, 300, 5000, 20})
    {
        std::vector<void*> idle(1000);
        for (void*& other : idle)
            other = manager.get_memory(size);
        block = manager.realloc_memory(block, size);
        for (void* other : idle)
            manager.release_memory(other);
        manager.release_idle_memory();
        EXPECT_STREQ(static_cast<char*>(block), "123456789");
    }
    manager.release_memory(block);
}

TEST(containers, a_string_map_is_searched_by_view)
{
    const clib::map<clib::string, int> ages{{"oak", 300}};
    EXPECT_EQ(ages.find(std::string_view{"oak tree"}.substr(0, 3))->second, 300);
    EXPECT_FALSE(ages.contains("elm"));
}

struct watched : clib::refobject
{
    explicit watched(bool& alive) : alive_(&alive) { alive = true; }
    watched& operator=(const watched&) = default;
    ~watched() override { *alive_ = false; }

    bool* alive_;
};

TEST(refobject, lives_until_its_last_reference_goes)
{
    bool alive = false;
    auto* created = new watched{alive};
    clib::ref<watched> holder{created};

    clib::refobject other;
    other = *holder;
    EXPECT_EQ(other.get_ref_count(), 1);
    EXPECT_EQ(other.get_pid(), holder->get_pid() + 1);

    clib::refobject::del(created);
    clib::refobject::del(created);
    EXPECT_TRUE(alive);
    holder.reset();
    EXPECT_FALSE(alive);
}

TEST(memory_threads, references_ids_and_blocks_are_shared_safely)
{
    const auto shared = clib::make_ref<clib::refobject>();
    const auto work = [&](char letter)
    {
        for (int round = 0; round < 20000; ++round)
        {
            const clib::string own(40, letter);
            // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): taking the count is what is tested
            const clib::ref<clib::refobject> held = shared;
            clib::make_ref<clib::refobject>();
            ASSERT_EQ(own.find_first_not_of(letter), own.npos);
        }
    };
    std::thread other{work, 'a'};
    work('b');
    other.join();
    EXPECT_EQ(shared->get_ref_count(), 1);
    EXPECT_EQ(clib::object{}.get_pid(), shared->get_pid() + 40001);
}

} // namespace
