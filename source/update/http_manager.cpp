#include "update/http_manager.h"

#include "clib/file/file_util.h"
#include "clib/log/log.h"
#include "clib/task/task_manager.h"
#include "update/file_analysis.h"

#include <boost/algorithm/string/replace.hpp>

#include <ranges>

namespace supdate
{
namespace
{

constexpr int most_tries = 4;

/// Empty unless the transfer went well.
clib::byte_span body_of(const clib::http_request& request)
{
    const clib::sbuff* const body = request.get_response()->get_sbuff();
    return body && request.get_result() == clib::http_transfer::completed ? body->written() : clib::byte_span{};
}

/// The count file and the lists have no checksum, so an error page must not be taken for one.
clib::byte_span successful_body_of(const clib::http_request& request)
{
    return request.get_response()->succeeded() ? body_of(request) : clib::byte_span{};
}

} // namespace

http_manager& http_manager::get_instance()
{
    static http_manager instance;
    return instance;
}

void http_manager::set_default_url(std::string_view url)
{
    if (url.empty())
        return;
    if (device_id_ == 0)
        clib::log::print_error("[ERROR]%s .please set device id, before set default url", "set_default_url");
    base_url_ = url;
    base_url_.append(url.ends_with('/') ? "" : "/")
        .append(std::to_string(static_cast<std::int32_t>(device_id_)))
        .append("/");
}

std::uint32_t http_manager::add(const path_list& paths, std::uint32_t level, std::string_view complete_script,
                                bool from_operations)
{
    if (std::ranges::all_of(paths, &clib::string::empty))
    {
        script_file_complete({clib::string{complete_script}, ""});
        return 0;
    }
    const auto group = clib::make_ref<http_group>(level, complete_script, from_operations);
    add(paths, group);
    return group->get_id();
}

void http_manager::add(const path_list& paths, const clib::ref<http_group>& group)
{
    for (const clib::string& path : paths)
    {
        if (!path.empty())
            new_request(lower_case(path), group);
    }
}

void http_manager::new_request(const clib::string& path, const clib::ref<http_group>& group)
{
    auto& waiting = waiting_groups_[path];
    waiting.push_back(group);
    group->regist();
    if (waiting.size() == 1)
        create_http(group->get_level(), path, 1);
}

void http_manager::create_http(std::uint32_t level, const clib::string& path, int tries)
{
    const clib::string url = path.starts_with("http://") ? path : base_url_ + path;
    const http_req attempt{level, tries, path, clib::http_request::create()};
    attempt.request->set_url(boost::algorithm::replace_all_copy(url, " ", "%20").c_str());
    attempt.request->set_priority(static_cast<int>(level));
    attempt.request->set_longest_response(largest_file);
    attempt.request->set_call_back("", attr_name, body_name, finish_name);
    if (attempt.request->asyc_request())
    {
        requests_.emplace(attempt.request.get(), attempt);
        return;
    }

    // Reported later, like any other failure: the caller may still be filling its group.
    clib::task_manager::get_instance().add(nullptr,
                                           [this, path](clib::call*)
                                           {
                                               http_complete(path, false);
                                               return true;
                                           });
}

void http_manager::dispose()
{
    for (const auto& [key, attempt] : std::exchange(requests_, {}))
        attempt.request->terminate();
    waiting_groups_.clear();
    withdrawn_.clear();
}

bool http_manager::body_process(clib::http_request& request)
{
    const auto found = requests_.find(&request);
    const clib::sbuff* const body = request.get_response()->get_sbuff();
    if (found != requests_.end() && body)
    {
        const std::size_t size = body->written().size();
        const std::size_t counted = std::exchange(found->second.counted_bytes, size);
        speed_.add_bytes(size >= counted ? size - counted : size); // a transfer that was cut starts over
    }
    return true;
}

bool http_manager::finish_process(clib::http_request& request)
{
    const auto entry = requests_.extract(&request);
    if (!entry)
        return false;

    const http_req& attempt = entry.mapped();
    if (attempt.path == count_file_name)
        return onrecv_check_op(attempt);
    if (attempt.path.ends_with(op_list_suffix))
        return onrecv_op_list(attempt);
    verify(attempt);
    return true;
}

void http_manager::verify(const http_req& attempt)
{
    clib::task_manager::get_instance().add(
        [attempt](clib::call* job)
        { return job->user_int = install_resource(body_of(*attempt.request), attempt.path); },
        [this, attempt](clib::call* job)
        {
            http_complete_asyc_ok(attempt, job->user_int != 0);
            return true;
        });
}

void http_manager::http_complete_asyc_ok(const http_req& attempt, bool written)
{
    if (withdrawn_.erase(attempt.path) != 0 && !waiting_groups_.contains(attempt.path))
    {
        if (written)
            clib::file_util::fremove(attempt.path, false);
        return;
    }
    if (!written)
        clib::log::print_error("[HTTPERROR]%s path:%s times:%d", "http_complete_asyc_ok", attempt.path.c_str(),
                               attempt.tries);
    if (written || attempt.tries >= most_tries)
        http_complete(attempt.path, written);
    else
        create_http(attempt.level, attempt.path, attempt.tries + 1);
}

void http_manager::http_complete(const clib::string& path, bool ok)
{
    // Taken out first: a callback that asks for the path again starts a new download.
    if (const auto entry = waiting_groups_.extract(path))
    {
        for (const clib::ref<http_group>& group : entry.mapped())
            group->oncomplete(path, ok);
    }
}

void http_manager::check_op()
{
    add({clib::string{count_file_name}}, update_manager::op_level, "");
}

bool http_manager::onrecv_check_op(const http_req& attempt)
{
    const update_manager& updater = update_manager::get_instance();
    const std::optional<path_list> names = read_count_file(successful_body_of(*attempt.request), updater.get_last_op());
    http_complete(attempt.path, names.has_value());

    if (!names)
    {
        clib::log::print_error("[ERROR]HTTP check op fail");
        report_failed_check(attempt.path);
    }
    else if (names->empty())
    {
        script_file_complete({updater.get_op_complete_script(), check_answer_path, true, updater.get_last_op()});
    }
    else
    {
        add(*names, clib::make_ref<http_group_op>(*names));
    }
    return names.has_value();
}

bool http_manager::onrecv_op_list(const http_req& attempt)
{
    const std::optional<op_list> operations = read_op_list(successful_body_of(*attempt.request));
    if (operations)
    {
        for (const clib::ref<http_group>& group : waiting_groups_[attempt.path])
            group->on_op_list(attempt.path, *operations);
    }
    else
    {
        clib::log::print_error("[ERROR]HTTP check oplist fail");
    }
    http_complete(attempt.path, operations.has_value());
    return operations.has_value();
}

void http_manager::onrecv_all_op_list(const op_list& history)
{
    // Backwards, since the last operation on a path wins.
    path_list wanted;
    std::set<clib::string> decided;
    for (auto operation = history.rbegin(); operation != history.rend(); ++operation)
    {
        const auto [path, is_last] = decided.insert(lower_case(operation->path));
        if (is_last && operation->deletes)
        {
            withdraw(*path);
            clib::file_util::fremove(*path, false);
            clib::file_util::fremove(operation->path, false); // as the update connection would have stored it
        }
        else if (is_last)
        {
            wanted.push_front(*path);
        }
    }
    add(wanted, update_manager::op_level, update_manager::get_instance().get_op_complete_script(), true);
}

/// An earlier check may still be fetching the file: its groups no longer want it, and what it brings is not kept.
void http_manager::withdraw(const clib::string& path)
{
    const auto waiting = waiting_groups_.find(path);
    if (waiting == waiting_groups_.end())
        return;
    auto& groups = waiting->second;
    const auto is_op_group = [](const clib::ref<http_group>& group) { return group->is_op_group(); };
    for (const clib::ref<http_group>& group : groups | std::views::filter(is_op_group))
        group->unregist();
    std::erase_if(groups, is_op_group);
    if (!groups.empty())
        return; // a script asked for it too
    waiting_groups_.erase(waiting);

    const auto fetching = std::ranges::find_if(requests_, [&](const auto& entry) { return entry.second.path == path; });
    if (fetching == requests_.end())
    {
        withdrawn_.insert(path);
        return;
    }
    fetching->second.request->terminate();
    requests_.erase(fetching);
}

void http_manager::report_failed_check(std::string_view failed_file)
{
    script_file_complete({update_manager::get_instance().get_op_complete_script(), clib::string{failed_file}, false});
}

} // namespace supdate
