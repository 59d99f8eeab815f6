#include "update/update_events.h"

#include "clib/log/log.h"
#include "clib/script/callback.h"

namespace supdate
{
namespace
{

constexpr std::uint64_t whole_per_mille = 1000;

download_adapter* ui_adapter = nullptr;
download_adapter* map_adapter = nullptr;

bool raise_event(std::string_view name, const auto&... arguments)
{
    return clib::call_by_name(name, clib::message_form::lines_fed_not_exits_quiet, arguments...).taken;
}

} // namespace

void set_ui_download_adapter(download_adapter* adapter)
{
    ui_adapter = adapter;
}

void set_map_download_adapter(download_adapter* adapter)
{
    map_adapter = adapter;
}

bool script_file_complete(const file_report& report)
{
    if (report.script.empty())
        return false;

    const auto per_mille =
        static_cast<std::uint32_t>(report.total == 0 ? whole_per_mille : report.done * whole_per_mille / report.total);
    const auto takes = [&](download_adapter* adapter)
    { return adapter && adapter->file_complete(report.script, per_mille, report.path, report.ok); };
    if (takes(ui_adapter))
        return true;
    if (!report.ok)
        clib::log::print_error("[DOWN] FILE DOWN ERROR:%s sciprt:%s", report.path.c_str(), report.script.c_str());
    return takes(map_adapter) ||
           raise_event(report.script, report.path, report.ok, report.op_id, report.done, report.total);
}

bool script_file_progress(std::string_view name, const clib::string& path, std::uint32_t received, std::uint32_t total)
{
    return (ui_adapter && ui_adapter->file_process(name, path, total, received)) ||
           raise_event(name, path, received, total);
}

bool script_file_net_state(std::string_view name, net_state state)
{
    return raise_event(name, state);
}

bool script_op_return(std::string_view name, std::uint32_t version)
{
    return raise_event(name, version);
}

bool script_error(std::string_view name, std::string_view first, std::string_view second)
{
    return raise_event(name, first, second);
}

} // namespace supdate
