/*
 * Fetches files that the UI asks for through the updater and hands the updater's reports back to
 * the UI. A started path goes into `started_` and to the updater under this adapter's own tag.
 * Progress and completion reports are claimed only with that tag, and their paths are turned back
 * into the requested spelling first. Both ends must be connected by `install` before reports can
 * arrive.
 */
#include "app/downloads/sui_down.h"

#include "update/update_manager.h"

#include <boost/algorithm/string/predicate.hpp>

#include <algorithm>

namespace sui
{
namespace
{

constexpr std::string_view own_tag = "__sui__";
constexpr std::uint32_t download_level = 100;

} // namespace

void sui_down::start_down(std::string_view path)
{
    started_.emplace_back(path);
    supdate::update_manager::get_instance().add({clib::string{path}}, download_level, own_tag, own_tag);
}

bool sui_down::file_complete(std::string_view tag, std::uint32_t, const clib::string& path, bool ok)
{
    if (tag != own_tag)
        return false;
    // This has to be a copy: `requested` may return a reference into `started_`, and the erase
    // below would destroy that string before `complete` uses it.
    const clib::string asked = requested(path);
    // Removes each equal entry, so a path that was started twice is forgotten at its first
    // completion, failed or not.
    std::erase(started_, asked);
    complete(asked, ok ? sui_file_down_finished : sui_file_down_failed);
    return true;
}

bool sui_down::file_process(std::string_view tag, const clib::string& path, std::uint32_t total, std::uint32_t received)
{
    if (tag == own_tag)
        fprocess(requested(path), total, received);
    return tag == own_tag;
}

const clib::string& sui_down::requested(const clib::string& reported) const
{
    // An exact match wins over one that differs in case: with "UI/a.png" and "ui/a.png" both
    // started, a report of the second is not taken for the first.
    if (std::ranges::find(started_, reported) != started_.end())
        return reported;
    const auto same_but_case = [&](const clib::string& path)
    { return boost::iequals(path, reported, std::locale::classic()); };
    const auto found = std::ranges::find_if(started_, same_but_case);
    // An unknown path comes back as reported. The result refers to the argument or to an element
    // of `started_`, so it must not outlive either.
    return found == started_.end() ? reported : *found;
}

sui_down_manager& sui_down_manager::get_instance()
{
    static sui_down_manager instance;
    return instance;
}

void sui_down_manager::install()
{
    // Both sides get a plain pointer, which `tool_` keeps valid for as long as the static instance
    // lives.
    sdown_manager::get_instance().set_down(tool_.get());
    supdate::set_ui_download_adapter(tool_.get());
}

} // namespace sui
