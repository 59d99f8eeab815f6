/*
 * Requests a batch of files and calls a script function once a task shared by the requests has
 * counted them all off, on arrival or on refusal.
 */
#include "sui/animation/ani_cache_manager.h"

#include "sui/animation/animated_resource_manager.h"
#include "sui/animation/animation_events.h"

namespace sui
{
namespace
{

/// Lives in its requests, and keeps what has arrived from ageing until the script has been told.
struct _ani_cache_task : clib::refobject
{
    _ani_cache_task(std::int32_t id, std::string_view name, std::size_t file_count)
        : id(id), name(name), awaited(file_count)
    {
    }

    void count_off()
    {
        if (--awaited == 0)
            script_ani_file_cached(name, id);
    }

    std::int32_t id;
    clib::string name;
    std::size_t awaited;
    clib::vector<resource_use> arrived;
};

} // namespace

void ani_cache_manager::cache_ani_lst(std::int32_t id, std::string_view name, const clib::list<clib::string>& files)
{
    // The count starts at the full number, so files that are refused or arrive while others are
    // still being requested cannot end it early: of 3 files with 1 refused, 2 arrivals are still
    // awaited.
    const auto task = clib::make_ref<_ani_cache_task>(id, name, files.size());
    const auto on_loaded = [task](animated_resource_data& data)
    {
        // Stored before counting, so that the last file is held too while the script runs.
        task->arrived.emplace_back(data);
        task->count_off();
    };
    for (const clib::string& file : files)
    {
        if (!animated_resource_manager::get_instance().load_async(file, {task.get(), on_loaded}))
            task->count_off();
    }
}

} // namespace sui
