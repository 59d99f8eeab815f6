#include "app/application.h"
#include "app/modules/modules.h"
#include "bind/module.h"
#include "clib/script/script_manager.h"

namespace
{

using kind = clib::SCRIPT_FUNCTION_TYPE_;

clib::script_manager& scripts()
{
    return clib::script_manager::get_instance();
}

} // namespace

int luaopen_gscript(lua_State* L)
{
    bind::module module{L, "gscript"};
    module.type<clib::script_manager>("script_manager", "script_manager");
    module.name_type<kind>("clib::SCRIPT_FUNCTION_TYPE");
    module.constant("FUNCTION_UPDATE", clib::FUNCTION_UPDATE)
        .constant("FUNCTION_ONCREATE", clib::FUNCTION_ONCREATE)
        .constant("FUNCTION_ONEXIT", clib::FUNCTION_ONEXIT)
        .constant("FUNCTION_EVENT", clib::FUNCTION_EVENT);

    module.function<[](kind list, const char* name) { return !name || scripts().add(list, name); }>("add_script");
    module.function<[](kind list, const char* name) { return !name || scripts().remove(list, name); }>("remove_script");
    module.function<[] { return scripts().create(); }>("create_script");
    module.function<[](const char* name) { return scripts().set_engine_name(name); }>("set_engine_name_script");
    module.function<[](const char* path) { return app::application::get_instance().run_script(path); }>("run");
    return module.open();
}
