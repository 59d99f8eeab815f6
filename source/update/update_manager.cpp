#include "update/update_manager.h"

#include "clib/file/file_util.h"
#include "clib/memory/optional_text.h"
#include "clib/task/task_manager.h"
#include "update/http_manager.h"
#include "update/net_handler.h"
#include "update/nupdate.h"

namespace supdate
{
namespace
{

/// How often the operations are fetched again because the server could not send one's file.
constexpr std::uint32_t most_rechecks = 3;

} // namespace

update_manager& update_manager::get_instance()
{
    static update_manager instance;
    return instance;
}

bool update_manager::init()
{
    return net_handler::instance().init();
}

void update_manager::dispose()
{
    net_handler::instance().dispose();
    http_manager::get_instance().dispose();
    if (op_group_)
        remove_group(std::exchange(op_group_, nullptr));
    while (!groups_.empty())
        remove_group(groups_.back());
}

void update_manager::create(clib::net_manager* manager, std::string_view host, std::string_view port,
                            std::string_view state_script)
{
    net_handler::instance().set_state_script(state_script);
    net_handler::instance().asyc_connect(manager, host, port);
}

void update_manager::reconnect()
{
    net_handler::instance().connect();
}

void update_manager::disconnect()
{
    net_handler::instance().disconnect();
}

bool update_manager::is_connect() const
{
    return net_handler::instance().get_session() != nullptr;
}

void update_manager::set_device_id(std::uint32_t id)
{
    net_handler::instance().set_device_id(id);
    http_manager::get_instance().set_device_id(id);
}

double update_manager::get_speed() const
{
    http_manager& http = http_manager::get_instance();
    return http.use_http() ? http.calc_speed() : update::calc_speed();
}

// Groups and their order

std::uint32_t update_manager::add(const path_list& paths, std::uint32_t level, std::string_view progress_script,
                                  std::string_view complete_script)
{
    if (http_manager& http = http_manager::get_instance(); http.use_http())
        return http.add(paths, level, complete_script);

    const auto group = clib::make_ref<update_group>(static_cast<std::int16_t>(level), progress_script, complete_script);
    groups_.push_back(group);
    for (const clib::string& path : paths)
        download_of(path).regist(*group);
    new_down(*group);
    return group->get_id();
}

std::uint32_t update_manager::add(const char* path, std::uint32_t level, std::string_view progress_script,
                                  std::string_view complete_script)
{
    return path ? add(path_list{path}, level, progress_script, complete_script) : 0;
}

bool update_manager::remove_by_groupid(std::uint32_t id)
{
    update_group* const group = find_group(id);
    if (!group)
        return false;
    const bool was_current = group == current_;
    remove_group(group);
    if (was_current)
        next_down();
    return true;
}

bool update_manager::change_level(std::uint32_t id, std::uint32_t level)
{
    if (update_group* const group = find_group(id))
    {
        group->set_level(static_cast<std::int16_t>(level));
        new_down(*group);
    }
    return false;
}

update& update_manager::download_of(const clib::string& path)
{
    clib::ref<update>& download = downloads_[path];
    if (!download)
        download = clib::make_ref<update>(path);
    return *download;
}

void update_manager::remove_update(const update& download)
{
    if (const auto found = downloads_.find(download.get_path());
        found != downloads_.end() && found->second == &download)
        downloads_.erase(found);
}

update_group* update_manager::best_group() const
{
    const auto best =
        std::max_element(groups_.rbegin(), groups_.rend(),
                         [](const auto& left, const auto& right) { return left->get_level() < right->get_level(); });
    return best == groups_.rend() ? nullptr : best->get();
}

update_group* update_manager::find_group(std::uint32_t id) const
{
    const auto found = std::ranges::find_if(groups_, [id](const auto& group) { return group->get_id() == id; });
    return found == groups_.end() ? nullptr : found->get();
}

/// A group that is new, or has a new level, takes over only from one of a lower level.
void update_manager::new_down(update_group& offered)
{
    update_group* const chosen = current_ == &offered ? best_group() : &offered;
    if (current_ && (chosen == current_ || (current_ != &offered && offered.get_level() <= current_->get_level())))
        return;
    if (current_)
        current_->stop();
    current_ = chosen;
    next_down();
}

/// Keeps the connection busy. It may be called at any time: a download that is under way is left alone.
void update_manager::next_down()
{
    while (current_ || (current_ = best_group()))
    {
        const clib::ref<update_group> group = current_;
        if (!group->complete_down())
            return group->start();

        remove_group(group);
        update::v_info().reset();
        if (group->get_total() == 0)
            script_file_complete({group->get_complete_script(), ""});
    }
}

void update_manager::remove_group(clib::ref<update_group> group)
{
    if (current_ == group)
        current_ = nullptr;
    std::erase(groups_, group);
    while (!group->complete_down())
        withdraw(&group->front(), *group);
}

/// Takes a download out of a group, and forgets it unless another group wants it.
void update_manager::withdraw(clib::ref<update> download, update_group& group)
{
    group.remove_udpate(*download);
    if (download->get_groups().empty())
        remove_update(*download);
}

void update_manager::start()
{
    if (!checking_)
        next_down();
}

void update_manager::stop()
{
    checking_ = false;
    if (current_)
        current_->stop();
}

// Receiving a file

void update_manager::file_start(std::string_view key, std::uint32_t transfer_id, std::uint32_t total)
{
    if (const clib::ref<update> download = current_download(); download && download->get_key() == key)
    {
        download->onstart(transfer_id, total);
        report_progress(*download);
    }
}

void update_manager::file_data(std::uint32_t transfer_id, std::uint32_t offset, clib::byte_span bytes)
{
    if (const clib::ref<update> download = current_download(); download && download->ondata(transfer_id, offset, bytes))
        report_progress(*download);
}

void update_manager::report_progress(const update& download) const
{
    const clib::ref<update_group> group = current_;
    script_file_progress(group->get_progress_script(), download.get_path(), download.get_received(),
                         download.get_total());
}

void update_manager::file_complete(std::string_view key, std::uint32_t error_flag)
{
    const clib::ref<update> download = current_download();
    if (!download || download->get_key() != key)
        return;
    current_->stop();

    if (error_flag == 0)
    {
        verify(download);
    }
    else if (current_->is_op_group() && may_check_again(download->get_opid()))
    {
        return op_error();
    }
    else
    {
        if (current_->is_op_group())
            pass_operation(*download);
        complete(download, false);
    }
    next_down();
}

/// Checks and writes the file on the worker, while the next one is on its way.
void update_manager::verify(const clib::ref<update>& download)
{
    download->set_verifying(true);
    ++verifications_;
    clib::task_manager::get_instance().add([download](clib::call* job)
                                           { return job->user_int = download->oncomplete(); },
                                           [this, download](clib::call* job)
                                           {
                                               file_complete_asyc_ok(*download, job->user_int != 0);
                                               return true;
                                           });
}

void update_manager::file_complete_asyc_ok(update& download, bool written)
{
    download.set_verifying(false);
    --verifications_;
    if (download.get_groups().empty())
        return; // nobody wants it any more
    if (written)
        pass_operation(download);
    if (written || !download.retry())
        complete(&download, written);
    next_down();
}

/// The books are closed before the first report, so that a callback finds the download gone.
void update_manager::complete(clib::ref<update> download, bool ok)
{
    remove_update(*download);
    const op_progress progress = progress_without(*download);
    clib::vector<std::pair<clib::ref<update_group>, file_report>> reports;
    for (update_group* const group : clib::snapshot(download->get_groups()))
        reports.emplace_back(group, group->on_file_ok(*download, ok, progress));

    for (const auto& [group, report] : reports)
    {
        if (group == op_group_ || find_group(group->get_id()))
            script_file_complete(report);
    }
}

// Operations

void update_manager::check_op(std::uint32_t argument, std::uint32_t last_op, const char* progress_script,
                              const char* complete_script, const char* op_return_script)
{
    checking_ = true;
    check_argument_ = argument;
    last_op_ = highest_passed_op_ = last_op;
    clib::assign_unless_null(op_progress_script_, progress_script);
    clib::assign_unless_null(op_complete_script_, complete_script);
    clib::assign_unless_null(op_return_script_, op_return_script);

    if (http_manager& http = http_manager::get_instance(); http.use_http())
        http.check_op();
    else
        send_check(last_op == 0 ? 0 : last_op + 1);
}

void update_manager::send_check(std::uint32_t next_op) const
{
    const net_handler& connection = net_handler::instance();
    nupdate::check_op(connection.get_session(), connection.get_device_id(), next_op, check_argument_);
}

void update_manager::device_error(std::string_view first, std::string_view second)
{
    script_error(error_script_, first, second);
}

void update_manager::op_return(const clib::vector<op_data>& operations)
{
    if (!op_group_ && !operations.empty())
        op_group_ = clib::make_ref<update_group>(op_level, op_progress_script_, op_complete_script_, true);

    for (const op_data& operation : operations)
    {
        if (operation.path.empty())
            continue;
        if (operation.type == op_data::deletion)
        {
            del_file(operation.path);
            continue;
        }

        // A path that comes again moves to the end, under its newer operation.
        update& download = download_of(operation.path);
        if (std::ranges::count(download.get_groups(), op_group_.get()) != 0)
            op_group_->remove_udpate(download);
        download.set_opid(operation.id);
        download.regist(*op_group_);
    }
}

/// The last operation on a path wins, so what earlier ones queued must not bring the file back.
void update_manager::del_file(const clib::string& path)
{
    clib::file_util::fremove(path, false);
    if (const auto found = downloads_.find(path); found != downloads_.end())
    {
        const clib::ref<update> download = found->second;
        download->set_opid(0);
        for (update_group* const group : clib::snapshot(download->get_groups()))
        {
            if (group->is_op_group())
                withdraw(download, *group);
        }
    }

    // The worker may be about to write the file, even for a group that was dropped: delete it again after that.
    if (verifications_ > 0 && !downloads_.contains(path))
        clib::task_manager::get_instance().add([path](clib::call*) { return clib::file_util::fremove(path, false); },
                                               nullptr);
}

void update_manager::op_version(std::uint32_t version, std::uint32_t count)
{
    checking_ = false;
    script_file_complete({op_complete_script_, check_answer_path, true, last_op_, 0, count});
    if (count != 0)
    {
        script_op_return(op_return_script_, version);
        if (const clib::ref<update_group> group = std::exchange(op_group_, nullptr))
        {
            groups_.push_back(group);
            new_down(*group);
        }
    }
    next_down();
}

/// The next check starts after the operations that are over, but never after one that is still to come.
void update_manager::pass_operation(const update& download)
{
    if (download.get_opid() == 0)
        return;
    highest_passed_op_ = std::max(highest_passed_op_, download.get_opid());
    const std::optional<std::uint32_t> next = next_to_come(download);
    last_op_ = std::max(last_op_, next ? std::min(highest_passed_op_, *next - 1) : highest_passed_op_);
}

/// The lowest operation whose file is still to come, besides that of `download`, whichever check listed it.
std::optional<std::uint32_t> update_manager::next_to_come(const update& download) const
{
    std::optional<std::uint32_t> lowest;
    for (const auto& [path, other] : downloads_)
    {
        if (other != &download && other->get_opid() != 0)
            lowest = std::min(lowest.value_or(other->get_opid()), other->get_opid());
    }
    return lowest;
}

op_progress update_manager::progress_without(const update& download) const
{
    const std::optional<std::uint32_t> next = next_to_come(download);
    return next ? op_progress{*next - 1, false} : op_progress{last_op_, true};
}

bool update_manager::may_check_again(std::uint32_t op_id)
{
    if (std::exchange(failing_op_, op_id) != op_id)
        failure_count_ = 0;
    return ++failure_count_ <= most_rechecks;
}

/// The server may have a newer history by now: drop what is left of this one, and ask again.
void update_manager::op_error()
{
    remove_group(current_);
    highest_passed_op_ = last_op_;
    send_check(last_op_ + 1);
}

} // namespace supdate
