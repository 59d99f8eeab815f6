/*
 * Keeps packs by name in one shared instance. Each change empties the size cache while the mutex
 * is still held. find gives out a counted reference, so a reader can finish with a pack that
 * another thread removes or replaces meanwhile.
 */
#include "clib/file/file_db_manager.h"

#include "clib/file/file_cache.h"

namespace clib
{

file_db_manager& file_db_manager::get_instance()
{
    static auto& instance = *new file_db_manager;
    return instance;
}

ref<file_read_db> file_db_manager::find(std::string_view name) const
{
    const std::scoped_lock lock{mutex_};
    const auto found = packs_.find(name);
    return found != packs_.end() ? found->second : nullptr;
}

bool file_db_manager::add(file_read_db* pack)
{
    if (!pack || pack->get_name().empty())
        return false;
    const std::scoped_lock lock{mutex_};
    packs_.insert_or_assign(pack->get_name(), pack);
    file_cache_manager::get_instance().clear_all();
    return true;
}

bool file_db_manager::remove(std::string_view name)
{
    const std::scoped_lock lock{mutex_};
    const auto found = packs_.find(name);
    if (found == packs_.end())
        return false;
    // The name may be a view into the pack that this releases, as when the overload that takes a
    // pack calls it, so it isn't used after this.
    packs_.erase(found);
    file_cache_manager::get_instance().clear_all();
    return true;
}

void file_db_manager::dispose()
{
    const std::scoped_lock lock{mutex_};
    packs_.clear();
    file_cache_manager::get_instance().clear_all();
}

} // namespace clib
