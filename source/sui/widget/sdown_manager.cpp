/*
 * Keeps track of the UI libraries being fetched and puts the finished widgets in place of their
 * placeholders. A request registers its path, attaches the placeholder and then starts the hook;
 * the hook's reports return through the singleton, which finds the download by path. Completion
 * unregisters the download, builds the widgets if the outcome was good, and lets go of the
 * placeholders either way.
 */
#include "sui/widget/sdown_manager.h"

#include "sui/widget/smanager.h"
#include "sui/widget/stemp.h"

namespace sui
{

void sdown::complete(std::string_view path, _sui_file_down_type outcome)
{
    sdown_manager::get_instance().complete(path, outcome);
}

void sdown::fprocess(std::string_view path, std::uint32_t total, std::uint32_t received)
{
    sdown_manager::get_instance().fprocess(path, total, received);
}

sdown_lib::sdown_lib(std::string_view path) : path_(path) {}

sdown_lib::~sdown_lib() = default;

void sdown_lib::add_stemp(stemp& placeholder)
{
    waiting_.push_back(&placeholder);
    if (!placeholder.get_parent())
        kept_.emplace_back(&placeholder);
}

void sdown_lib::remove_stemp(const stemp& placeholder)
{
    // Leaves kept_ alone: a placeholder that is held there stays alive until clear.
    std::erase(waiting_, &placeholder);
}

void sdown_lib::fprocess(std::uint32_t total, std::uint32_t received)
{
    for (const clib::ref<stemp>& placeholder : hold_waiting())
        placeholder->fprocess(total, received);
}

void sdown_lib::finish()
{
    for (const clib::ref<stemp>& placeholder : hold_waiting())
    {
        // The parent is looked up now, not when the placeholder joined, so one that has since
        // entered a container is replaced there. Without a parent, the placeholder itself receives
        // the widget.
        const clib::ref<sbase> widget = smanager::get_instance().load_lib(path_, placeholder->get_element());
        if (sbase* container = placeholder->get_parent())
            container->replace(widget.get(), placeholder.get());
        else
            placeholder->finish(widget.get());
    }
}

void sdown_lib::clear()
{
    // The raw pointers go first, so none is left in the list when kept_ releases its placeholders.
    waiting_.clear();
    kept_.clear();
}

// Strong references to a copy of the list, so that a callback may remove or release placeholders
// while the caller loops.
clib::vector<clib::ref<stemp>> sdown_lib::hold_waiting() const
{
    return {waiting_.begin(), waiting_.end()};
}

sdown_manager& sdown_manager::get_instance()
{
    // Never deleted, so the downloads are not torn down at program exit.
    static auto& instance = *new sdown_manager;
    return instance;
}

void sdown_manager::start_down(std::string_view path, std::string_view element, stemp* placeholder)
{
    // A second request for the same path joins the download that is under way and does not call
    // the hook again.
    const bool is_new = !get_lib(path);
    if (is_new)
        add_lib(path, *clib::make_ref<sdown_lib>(path));
    if (placeholder)
    {
        placeholder->set_element(element);
        placeholder->set_down_lib(get_lib(path));
    }
    if (is_new && hook_) // last, since the hook may report at once
        hook_->start_down(path);
}

sdown_lib* sdown_manager::get_lib(std::string_view path) const
{
    const auto found = downloads_.find(path);
    return found == downloads_.end() ? nullptr : found->second.get();
}

void sdown_manager::fprocess(std::string_view path, std::uint32_t total, std::uint32_t received)
{
    if (const clib::ref<sdown_lib> download = get_lib(path))
        download->fprocess(total, received);
}

void sdown_manager::complete(std::string_view path, _sui_file_down_type outcome)
{
    // This reference keeps the download alive once the map has dropped its own.
    const clib::ref<sdown_lib> download = get_lib(path);
    if (!download)
        return;

    remove_lib(path); // first, so that a ready function can ask for the path again
    if (outcome == sui_file_down_finished)
        download->finish();
    download->clear();
}

void sdown_manager::clear()
{
    // The map is emptied before the placeholders are released, so a request made meanwhile starts
    // a fresh entry.
    for (const auto& [path, download] : std::exchange(downloads_, {}))
        download->clear();
}

} // namespace sui
