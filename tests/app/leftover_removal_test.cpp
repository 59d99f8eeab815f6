// What a killed run left in the write root goes while the game starts, not before.
#include "app/application.h"
#include "app/jni_bridge.h"
#include "support/formats/files.h"
#include "support/temp_folder.h"
#include "support/wait.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdlib>
#include <mutex>

namespace
{

/// While held, the removal of a ".tmp" file waits until it is let go, or until patience runs out.
struct held_removals
{
    std::mutex mutex;
    std::condition_variable let_go;
    bool held = false;
    bool waited_out = false;
} removals;

} // namespace

// The program's own definition comes before the system's, so every removal in it comes here first.
extern "C" int unlink(const char* path) noexcept
{
    static auto* const system_unlink = reinterpret_cast<int (*)(const char*)>(dlsym(RTLD_NEXT, "unlink"));
    if (!system_unlink)
        std::abort();
    if (std::string_view{path}.ends_with(".tmp"))
    {
        std::unique_lock lock{removals.mutex};
        if (!removals.let_go.wait_for(lock, std::chrono::seconds{3}, [] { return !removals.held; }))
            removals.waited_out = true;
    }
    return system_unlink(path);
}

namespace
{

TEST(leftover_removal_threads, does_not_hold_up_the_start)
{
    const test::temp_folder data;
    const std::string left = data.write("Documents/" + test::hashed_name("saved") + ".tmp", "half");
    app::init_path((data.path() + ".version").c_str(), data.path().c_str(), nullptr);

    removals.held = true;
    app::application::get_instance().init_path_system();
    {
        const std::scoped_lock lock{removals.mutex};
        EXPECT_FALSE(removals.waited_out);
        removals.held = false;
    }
    removals.let_go.notify_all();

    EXPECT_TRUE(test::eventually([&] { return !data.has(left.substr(data.path().size())); }));
}

} // namespace
