// The updater's reports, raised on the Lua functions that scripts named or taken by a download adapter. Main thread
// only.
#pragma once

#include "clib/memory/containers.h"

#include <cstdint>

namespace supdate
{

/// Fetches files for a part of the client, under a tag in place of the names of Lua functions.
class download_adapter
{
public:
    virtual ~download_adapter() = default;

    /// Both give true when the tag is the adapter's own, which ends the report.
    virtual bool file_complete(std::string_view tag, std::uint32_t per_mille, const clib::string& path, bool ok) = 0;
    virtual bool file_process(std::string_view /*tag*/, const clib::string& /*path*/, std::uint32_t /*total*/,
                              std::uint32_t /*received*/)
    {
        return false;
    }
};

/// Both borrow the adapter; null for none. Failures of the UI's downloads are not logged.
void set_ui_download_adapter(download_adapter* adapter);
void set_map_download_adapter(download_adapter* adapter);

/// That a file of a group has arrived or failed. It is a copy of all it says, so a callback may drop the group.
struct file_report
{
    clib::string script;
    clib::string path;
    bool ok = true;
    std::uint32_t op_id = 0;
    std::uint32_t done = 0;
    std::uint32_t total = 0;
};

/// The path in the report that answers a check for operations.
inline constexpr const char* check_answer_path = " ";

enum class net_state : std::uint8_t
{
    connected = 1,
    closed,
    connect_failed,
    failed
};

/// Each gives true when an adapter took the report, or the function returned true.
bool script_file_complete(const file_report& report);
bool script_file_progress(std::string_view name, const clib::string& path, std::uint32_t received, std::uint32_t total);
bool script_file_net_state(std::string_view name, net_state state);
bool script_op_return(std::string_view name, std::uint32_t version);
bool script_error(std::string_view name, std::string_view first, std::string_view second);

} // namespace supdate
