#include "support/sync_log.h"

#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <stdexcept>

namespace test
{
namespace
{

std::atomic<bool> logging = false;
std::mutex events_mutex;
std::vector<std::string> noted;

void note(std::string event)
{
    const std::scoped_lock lock{events_mutex};
    noted.push_back(std::move(event));
}

/// The path of a file, or of a folder, that a descriptor is open on.
std::string path_of(int descriptor)
{
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(descriptor), error).string();
}

/// A path whose file may be gone by the time it is asked for.
std::string full_path(const char* path)
{
    std::error_code error;
    return std::filesystem::weakly_canonical(std::filesystem::absolute(path, error), error).string();
}

template <class Function>
Function* system_function(const char* name)
{
    void* const found = dlsym(RTLD_NEXT, name);
    if (!found)
        std::abort();
    return reinterpret_cast<Function*>(found);
}

} // namespace

sync_log::sync_log()
{
    if (logging.exchange(true))
        throw std::logic_error{"one sync log at a time"};
    const std::scoped_lock lock{events_mutex};
    noted.clear();
}

sync_log::~sync_log()
{
    logging = false;
}

std::vector<std::string> sync_log::events() const
{
    const std::scoped_lock lock{events_mutex};
    return noted;
}

} // namespace test

// The program's own definitions come before the system's, so that every call in it comes here first.
extern "C"
{

    int fsync(int descriptor)
    {
        static auto* const system_fsync = test::system_function<int(int)>("fsync");
        if (test::logging)
            test::note("sync " + test::path_of(descriptor));
        return system_fsync(descriptor);
    }

    int rename(const char* from, const char* to) noexcept
    {
        static auto* const system_rename = test::system_function<int(const char*, const char*)>("rename");
        if (!test::logging)
            return system_rename(from, to);
        const std::string event = "rename " + test::full_path(from) + " " + test::full_path(to);
        const int result = system_rename(from, to);
        if (result == 0)
            test::note(event);
        return result;
    }

} // extern "C"
