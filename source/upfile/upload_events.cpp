/*
 * Describes an upload to a script as a Lua table and calls the function of the given name with it.
 * The three events share the table's layout and differ in its `type`.
 */
#include "upfile/upload_events.h"

#include "clib/script/callback.h"
#include "upfile/update_file.h"

namespace upfile
{
namespace
{

bool raise_event(const update_file& file, std::string_view name, const char* type)
{
    const auto fill = [&](clib::lua_table& event)
    {
        // `cur` is the offset that the server named last, so a start event can carry a value above
        // 0 when an upload resumes.
        event.set("id", file.get_id()).set("fsize", file.get_size()).set("cur", file.sent);
        event.set("state", file.state).set("type", type);
    };
    return clib::call_by_name(name, clib::message_form::call_spaced, fill).succeeded;
}

} // namespace

bool script_upfile_start(const update_file& file, std::string_view name)
{
    return raise_event(file, name, "start");
}

bool script_upfile_process(const update_file& file, std::string_view name)
{
    return raise_event(file, name, "process");
}

bool script_upfile_finish(const update_file& file, std::string_view name)
{
    return raise_event(file, name, "finish");
}

} // namespace upfile
