#include "update/http_group.h"

#include "update/http_manager.h"

namespace supdate
{
namespace
{

std::uint32_t last_group_id = 0;

} // namespace

http_group::http_group(std::uint32_t level, std::string_view complete_script, bool from_operations)
    : id_(++last_group_id), level_(level), from_operations_(from_operations), complete_script_(complete_script)
{
}

void http_group::oncomplete(const clib::string& path, bool ok)
{
    script_file_complete({complete_script_, path, ok, 0, ++completed_, total_});
}

http_group_op::http_group_op(clib::list<clib::string> list_names)
    : http_group(update_manager::op_level, "", false), list_names_(std::move(list_names))
{
}

void http_group_op::oncomplete(const clib::string& path, bool ok)
{
    http_group::oncomplete(path, ok);
    if (!is_complete())
        return;

    op_list history;
    for (const clib::string& name : list_names_)
    {
        const auto found = lists_.find(name);
        if (found == lists_.end())
            return http_manager::report_failed_check(name);
        history.insert(history.end(), found->second.begin(), found->second.end());
    }
    http_manager::get_instance().onrecv_all_op_list(history);
}

} // namespace supdate
