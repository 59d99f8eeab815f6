/*
 * Queues a map's missing images with the updater and passes the updater's reports back to the map.
 * Requests carry `own_tag`, by which `file_complete` recognises its own reports. `install` has to
 * run first, since it connects both directions.
 */
#include "app/downloads/smap_down_tool.h"

#include "update/update_manager.h"

namespace smap
{
namespace
{

constexpr std::string_view own_tag = "__smap__";

} // namespace

void smap_down_tool::set_down_level(std::int32_t first, std::int32_t second, std::int32_t idle)
{
    first_level_ = first;
    second_level_ = second;
    idle_level_ = idle;
}

std::int32_t smap_down_tool::level_of(smap_down_type type) const
{
    switch (type)
    {
    case smap_down_type::first:
        return first_level_;
    case smap_down_type::second:
        return second_level_;
    case smap_down_type::idle:
        return idle_level_;
    }
    // Reached only by a value outside the enumerators.
    return 0;
}

bool smap_down_tool::start_down(const name_list& files, smap_down_type type)
{
    if (files.empty())
        return false;
    // Levels should not be negative: the cast would turn -1 into 4294967295.
    supdate::update_manager::get_instance().add(files, static_cast<std::uint32_t>(level_of(type)), "", own_tag);
    return true;
}

bool smap_down_tool::file_complete(std::string_view tag, std::uint32_t per_mille, const clib::string& path, bool)
{
    if (tag == own_tag)
        complete(path, per_mille); // which looks for itself whether the files are there
    // False tells the caller that the report belongs to someone else.
    return tag == own_tag;
}

smap_down_tool_mgr& smap_down_tool_mgr::get_instance()
{
    static smap_down_tool_mgr instance;
    return instance;
}

void smap_down_tool_mgr::install()
{
    smap_down_manager::get_instance().set_down(tool_.get());
    supdate::set_map_download_adapter(tool_.get());
}

} // namespace smap
