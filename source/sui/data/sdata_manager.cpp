/*
 * Keeps loaded libraries by name and decides when they go. `load` brings in dependencies
 * recursively before it reads a library's elements, and `loading_` holds the names under way so
 * that circles end. The registry owns one reference to each library, so a count of 1 in `update`
 * means that nothing else uses it.
 */
#include "sui/data/sdata_manager.h"

#include <algorithm>

namespace sui
{
namespace
{

/// One file can answer to any number of names ("a", "./a"), so a chain of dependencies may be as long as it likes.
constexpr std::size_t max_dependency_depth = 64;

} // namespace

sdata_manager& sdata_manager::get_instance()
{
    // Made with `new` and never destroyed, so it can still be used while other static objects are
    // torn down at exit.
    static auto& instance = *new sdata_manager;
    return instance;
}

sdata_library* sdata_manager::load(std::string_view path, std::string_view name)
{
    if (sdata_library* loaded = get_library(name))
        return loaded;
    // If a needs b and b needs a, the inner request for a returns null here, b is loaded without
    // it, and then a is finished.
    if (loading_.size() >= max_dependency_depth || std::ranges::find(loading_, name) != loading_.end())
        return nullptr;

    const auto library = clib::make_ref<sdata_library>(name);
    if (!library->init(path))
        return nullptr;

    loading_.push_back(name);
    for (const clib::string& dependency : library->get_dependencies())
        load((default_ui_path_ + dependency).append(library_ending), dependency);
    loading_.pop_back();

    library->load();
    add(*library);
    // Once the local reference is gone, the registry's may be the only one left, so a caller that
    // keeps the library past the next `update` must take its own.
    return library.get();
}

sdata_library* sdata_manager::get_library(std::string_view name) const
{
    const auto found = libraries_.find(name);
    return found == libraries_.end() ? nullptr : found->second.get();
}

std::pair<std::string_view, std::string_view> sdata_manager::splist_lib_name(std::string_view full_name)
{
    const std::size_t colon = full_name.find(':');
    return {full_name.substr(0, colon), colon == std::string_view::npos ? "" : full_name.substr(colon + 1)};
}

sdata* sdata_manager::get_sdata(std::string_view full_name) const
{
    const sdata_library* library = get_lib(full_name);
    return library ? library->get_sdata(splist_lib_name(full_name).second) : nullptr;
}

void sdata_manager::add(sdata_library& library)
{
    libraries_.try_emplace(clib::string{library.get_name()}, &library);
}

void sdata_manager::remove(const sdata_library& library)
{
    if (get_library(library.get_name()) == &library)
        unload(library.get_name());
}

void sdata_manager::unload(std::string_view name)
{
    const auto found = libraries_.find(name);
    if (found == libraries_.end())
        return;
    found->second->release_held();
    libraries_.erase(found);
}

void sdata_manager::update()
{
    const auto unused =
        std::ranges::find_if(libraries_, [](const auto& entry) { return entry.second->get_ref_count() == 1; });
    // One library per call: if only a holds b, this call drops a, which releases b, and the next
    // can drop b.
    if (unused != libraries_.end())
        remove(*unused->second);
}

void sdata_manager::clear()
{
    for (const auto& [name, library] : std::exchange(libraries_, {}))
        library->release_held();
}

} // namespace sui
