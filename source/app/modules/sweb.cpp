/*
 * Lets scripts create web views and drive them as objects with methods. create_sweb hands a new
 * view to a Lua handle, and release_view is what ends that handle's hold on it. The prefix for
 * calls from JavaScript is set on the manager, not on a single view.
 */
#include "app/modules/modules.h"
#include "app/services/web_view.h"
#include "bind/module.h"
#include "engine/director/view.h"

namespace
{

using sweb::sweb_view;
using sweb::sweb_view_manager;

/// The Java view goes with the script's handle, whoever else still holds the object.
void release_view(void* native)
{
    // Takes back the reference that create_sweb detached. It is dropped when this function ends,
    // so the object stays alive while the manager removes it.
    const clib::ref<sweb_view> view = clib::adopt(static_cast<sweb_view*>(native));
    sweb_view_manager::get_instance().remove(*view);
}

int create_sweb(lua_State* L)
{
    bind::check_count(L, "create_sweb", 0, 0);
    // Owns the detached reference until the handle has it. If push throws, release_view still runs
    // and the view is not leaked.
    std::unique_ptr<void, bind::handle::releaser> view{clib::make_ref<sweb_view>().detach(), release_view};
    bind::handle::push(L, bind::record_of<sweb_view>, view.get(), release_view);
    // Only after push has succeeded does the handle own the view; without this line it would be
    // released twice.
    static_cast<void>(view.release());
    return 1;
}

/// Scripts count in the design resolution, and the Java side in pixels.
void show(sweb_view& self, float x, float y, float width, float height, bool visible)
{
    // The two axes can differ. With scales of 2 and 1.5, a view at 10, 10 of size 100 by 100 is
    // shown at 20, 15 with size 200 by 150.
    const float scale_x = engine::view::get_instance().get_scale_x();
    const float scale_y = engine::view::get_instance().get_scale_y();
    self.show(x * scale_x, y * scale_y, width * scale_x, height * scale_y, visible);
}

} // namespace

int luaopen_sweb(lua_State* L)
{
    bind::module module{L, "sweb"};
    module.native<&create_sweb>("create_sweb");
    module.function<[](const char* prefix) { sweb_view_manager::get_instance().set_js_prefix(prefix); }>(
        "set_sweb_js_call_prefix");
    module.type<sweb_view>("sweb_view")
        .method<&sweb_view::get_pid>("get_pid")
        .method<&sweb_view::hide>("hide")
        .method<&sweb_view::is_show>("is_show")
        .method<&sweb_view::can_go_back>("can_go_back")
        .method<&sweb_view::can_go_forward>("can_go_forward")
        .method<&sweb_view::go_back>("go_back")
        .method<&sweb_view::go_forward>("go_forward")
        .method<&sweb_view::load_data>("load_data")
        .method<&sweb_view::request>("request")
        .method<&sweb_view::reload>("reload")
        .method<&sweb_view::eval_script>("eval_script")
        .method<&sweb_view::set_on_load_started>("set_on_load_started")
        .method<&sweb_view::set_on_load_finished>("set_on_load_finished")
        .method<&sweb_view::set_on_load_failed>("set_on_load_failed")
        .method<&sweb_view::set_on_loading_progress>("set_on_loading_progress")
        .method<&sweb_view::set_on_js_call>("set_on_js_call")
        .method<&show>("show")
        .collector();
    return module.open();
}
