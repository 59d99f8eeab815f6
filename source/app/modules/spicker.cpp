/*
 * Lets scripts ask whether a camera or photo library can be used and open either one. Every call
 * forwards to the single spicker_manager, and a delegate script is named to it separately through
 * set_delegate_script.
 */
#include "app/modules/modules.h"
#include "app/services/picker.h"
#include "bind/module.h"

namespace
{

spicker::spicker_manager& picker()
{
    return spicker::spicker_manager::get_instance();
}

bool open_camera(int width, int height, const char* path, bool editable)
{
    return picker().open_camera(width, height, path, editable);
}

// Unlike open_camera it also takes a position and a title, and passes them all on unchanged.
bool open_photo(int width, int height, const char* path, int x, int y, bool editable, const char* title)
{
    return picker().open_photo(width, height, path, x, y, editable, title);
}

} // namespace

int luaopen_spicker(lua_State* L)
{
    bind::module module{L, "spicker"};
    module.function<[](std::string_view name) { picker().set_delegate_script(name); }>("set_delegate_script");
    module.function<[] { return picker().can_camera(); }>("spicker_can_camera");
    module.function<[] { return picker().can_photo(); }>("spicker_can_photo");
    module.function<&open_camera>("spicker_open_camera");
    module.function<&open_photo>("spicker_open_photo");
    return module.open();
}
