#include "app/modules/modules.h"
#include "app/script_timer.h"
#include "bind/module.h"

namespace
{

app::script_timer_manager& timers()
{
    return app::script_timer_manager::get_instance();
}

std::int64_t create(std::string_view function, int interval, int times)
{
    return timers().create(function, static_cast<std::uint32_t>(interval), times);
}

} // namespace

int luaopen_gtime(lua_State* L)
{
    bind::module module{L, "gtime"};
    module.function<&create>("create");
    module.function<[](std::int64_t id) { return timers().start(id); }>("start");
    module.function<[](std::int64_t id) { return timers().stop(id); }>("stop");
    module.function<[](std::int64_t id) { return timers().pause(id); }>("pause");
    return module.open();
}
