#include "app/application.h"
#include "app/modules/modules.h"
#include "bind/module.h"
#include "update/http_manager.h"

namespace
{

constexpr int version_id = 1;
constexpr std::uint32_t check_argument = 1;

supdate::update_manager& updater()
{
    return supdate::update_manager::get_instance();
}

supdate::http_manager& http()
{
    return supdate::http_manager::get_instance();
}

void create(std::string_view host, std::string_view port, std::string_view state_script)
{
    updater().create(app::application::get_instance().get_net_manager(), host, port, state_script);
}

void check_op(std::uint32_t last_op, const char* progress, const char* complete, const char* op_return)
{
    updater().check_op(check_argument, last_op, progress, complete, op_return);
}

void add_down(const char* path, std::uint8_t level, std::string_view progress, std::string_view complete)
{
    updater().add(path, level, progress, complete);
}

/// The arguments of both functions that add a group.
struct group_request
{
    group_request(lua_State* L, const char* function)
    {
        bind::check_count(L, function, 3, 4);
        if (!lua_isnumber(L, 1)) // every type is tested before the level's sign is
            bind::raise_type_error(L, function, 1, "unsigned char");
        progress = bind::check<std::string_view>(L, 2, function);
        complete = bind::check<std::string_view>(L, 3, function);
        level = bind::check<std::uint8_t>(L, 1, function);
        if (!lua_istable(L, 4))
            bind::raise_type_error(L, function, 4, "table");

        for (lua_pushnil(L); lua_next(L, 4) != 0; lua_pop(L, 1))
        {
            if (lua_isnumber(L, -2) && lua_isstring(L, -1))
                paths.emplace_back(lua_tostring(L, -1));
        }
    }

    std::uint8_t level = 0;
    std::string_view progress;
    std::string_view complete;
    supdate::path_list paths;
};

int add_down_group(lua_State* L)
{
    const group_request group{L, "add_down_group"};
    updater().add(group.paths, group.level, group.progress, group.complete);
    return 0;
}

int http_add_group(lua_State* L)
{
    const group_request group{L, "http_add_group"};
    http().add(group.paths, group.level, group.complete);
    return 0;
}

} // namespace

int luaopen_gupdate(lua_State* L)
{
    bind::module module{L, "gupdate"};
    module.function<&create>("create");
    module.function<[] { updater().reconnect(); }>("reconnect");
    module.function<[] { updater().disconnect(); }>("disconnect");
    module.function<[](std::uint32_t id) { updater().set_device_id(id); }>("set_device_id");
    module.function<[](std::string_view url) { http().set_default_url(url); }>("set_default_url");
    module.function<[](bool use) { http().set_use_http(use); }>("set_use_http");
    module.function<[](std::string_view name) { updater().set_error_script(name); }>("set_error_script");
    module.function<&check_op>("check_op");
    module.function<&add_down>("add_down");
    module.native<&add_down_group>("add_down_group");
    module.native<&http_add_group>("http_add_group");
    module.function<[](std::uint32_t id, std::uint32_t level) { return updater().change_level(id, level); }>(
        "change_level");
    module.function<[](std::uint32_t id) { return updater().remove_by_groupid(id); }>("remove_by_groupid");
    module.function<[] { return clib::saturate<std::int64_t>(updater().get_speed()); }>("get_speed");
    module.function<[](std::uint8_t count, std::uint32_t ms) { updater().speed_statistics_data(count, ms); }>(
        "speed_statistics_data");
    module.function<[] { return version_id; }>("get_version_id");
    return module.open();
}
