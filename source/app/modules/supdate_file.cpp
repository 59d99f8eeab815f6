/*
 * Lets scripts configure, start, advance, query and cancel uploads, all held by the one
 * upfile_manager and addressed by id.
 */
#include "app/modules/modules.h"
#include "bind/module.h"
#include "upfile/upfile_manager.h"

namespace
{

upfile::upfile_manager& uploads()
{
    return upfile::upfile_manager::get_instance();
}

bool update_config(unsigned int id, const char* name, const char* on_process, const char* on_finish,
                   const char* on_start)
{
    return uploads().set_config(id, name, on_process, on_finish, on_start);
}

unsigned int update_file(const char* path, int priority, clib::session* connection, unsigned int chunk_size)
{
    return uploads().upload(path, priority, connection, chunk_size);
}

} // namespace

int luaopen_supdate_file(lua_State* L)
{
    bind::module module{L, "supdate_file"};
    module.function<&update_config>("update_config");
    module.function<&update_file>("update_file");
    // Gives 1 or 0 instead of a boolean. Both count as true in Lua, so scripts must compare with
    // 1.
    module.function<[] { return uploads().next_file() ? 1 : 0; }>("update_next");
    // Ids arrive signed and are reinterpreted as unsigned, so -1 asks for 4294967295.
    module.function<[](int id) { return uploads().query(static_cast<std::uint32_t>(id)); }>("update_query");
    module.function<[](int id) { return uploads().remove(static_cast<std::uint32_t>(id)); }>("update_cancel");
    return module.open();
}
