/*
 * Passes requests from the map's queues to the installed downloader, and its reports back to them.
 * start_down keeps each accepted request in pending_. complete finds it there by a file name,
 * drops it and hands its whole file list to smap_alone_res_manager, which compares it with what it
 * asked for. Reports below 1000 per mille change nothing.
 */
#include "smap/file/smap_down_manager.h"

#include "clib/file/file_util.h"
#include "clib/log/log.h"
#include "smap/file/smap_alone_res_manager.h"

#include <boost/algorithm/string/predicate.hpp>

#include <algorithm>

namespace smap
{

void smap_down::complete(std::string_view file, std::uint32_t per_mille)
{
    smap_down_manager::get_instance().complete(file, per_mille);
}

smap_down_manager& smap_down_manager::get_instance()
{
    static smap_down_manager instance;
    return instance;
}

bool smap_down_manager::start_down(const name_list& files, smap_down_type type)
{
    if (!downloader_)
        return false;
    // Listed before the call, because a downloader may report the end from inside start_down, and
    // complete looks only in pending_.
    pending_.push_back({type, files});
    if (downloader_->start_down(files, type))
        return true;
    pending_.pop_back();
    return false;
}

void smap_down_manager::complete(std::string_view file, std::uint32_t per_mille)
{
    constexpr std::uint32_t finished = 1000;
    if (per_mille < finished)
        return;

    const auto is_file = [&](const clib::string& name) { return boost::iequals(name, file, std::locale::classic()); };
    const auto request = std::ranges::find_if(pending_, [&](const smap_down_data& data)
                                              { return std::ranges::any_of(data.files, is_file); });
    if (request == pending_.end())
        return;
    // Taken out of pending_ before the manager is told, since its queue may at once start another
    // request, which adds to pending_.
    const smap_down_data ended = std::move(*request);
    pending_.erase(request);

    const auto missing = std::ranges::find_if(ended.files, [](const clib::string& name)
                                              { return clib::file_util::find_stored_name(name).empty(); });
    if (missing != ended.files.end())
        clib::log::print_error("[smap down] map file down feild:%s\n", missing->c_str());
    smap_alone_res_manager::get_instance().down_complete(ended.type, ended.files);
}

void smap_down_manager::dispose()
{
    downloader_.reset();
    pending_.clear();
}

} // namespace smap
