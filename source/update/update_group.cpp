#include "update/update_group.h"

#include <algorithm>

namespace supdate
{
namespace
{

std::uint32_t last_group_id = 0;

} // namespace

update_group::update_group(std::int16_t level, std::string_view progress_script, std::string_view complete_script,
                           bool from_operations)
    : id_(++last_group_id),
      level_(level),
      from_operations_(from_operations),
      progress_script_(progress_script),
      complete_script_(complete_script)
{
}

void update_group::add_update(update* download)
{
    downloads_.push_back({download, download->get_opid()});
    ++total_;
    op_id_ = download->get_opid();
}

bool update_group::remove_udpate(update& download)
{
    if (!unlink(download))
        return false;
    --total_;
    return true;
}

/// Scripts store the reported operation to go on from, so it never lies past one whose file is still to come,
/// whichever check listed that one.
file_report update_group::on_file_ok(update& download, bool ok, const op_progress& progress)
{
    std::uint32_t op_id = 0;
    if (downloads_.size() == 1)
        op_id = progress.all_arrived && op_id_ != 0 ? progress.settled : std::min(op_id_, progress.settled);
    else if (downloads_.front().download == &download)
        op_id = std::min(downloads_.front().op_id, progress.settled);

    file_report report{complete_script_, download.get_path(), ok, op_id, ++done_, total_};
    unlink(download);
    return report;
}

std::uint32_t update_group::get_down_progress() const
{
    constexpr std::uint64_t whole = 1000;
    if (downloads_.empty())
        return whole;
    return static_cast<std::uint32_t>(done_ >= total_ ? whole - 1 : done_ * whole / total_);
}

update* update_group::get_next_down() const
{
    const auto next =
        std::ranges::find_if(downloads_, [](const listing& each) { return !each.download->is_verifying(); });
    return next == downloads_.end() ? nullptr : next->download.get();
}

void update_group::start()
{
    if (!current_)
        current_ = get_next_down();
    if (current_)
        current_->start();
}

void update_group::stop()
{
    if (current_)
        std::exchange(current_, nullptr)->stop();
}

bool update_group::unlink(update& download)
{
    const auto place =
        std::ranges::find(downloads_, &download, [](const listing& each) { return each.download.get(); });
    if (place == downloads_.end())
        return false;
    if (current_ == &download)
        stop();
    download.unregist(*this);
    downloads_.erase(place);
    return true;
}

} // namespace supdate
