/*
 * Gives scripts a table through which they steer the application: screen and scene geometry, frame
 * rate, screenshots, quitting, and the names of script functions for the application to use. Most
 * calls are short forwards to the application, the view or the director, fetched through
 * get_instance each time, so no state is kept here. luaopen_sapp fills the table in three steps,
 * constants, then screen functions, then the rest, and module.open ends the registration.
 */
#include "app/application.h"
#include "app/jni_bridge.h"
#include "app/modules/base_config.h"
#include "app/modules/modules.h"
#include "bind/module.h"
#include "clib/file/file_util.h"
#include "engine/director/director.h"
#include "engine/director/view.h"
#include "engine/render/gpu.h"
#include "engine/render/screenshot.h"

namespace
{

using engine::resolution_policy;
using engine::screenshot_format;

constexpr int code_version = 20131023;

// The values run from 0 to 7 by position and reach scripts as constants of the same names, with
// platform_android being 3. A new entry in the middle would shift the numbers after it, which
// matters to a script that has stored or hard-coded one.
enum target_platform
{
    platform_windows,
    platform_linux,
    platform_maxos,
    platform_android,
    platform_iphone,
    platform_ipad,
    platform_black_berry,
    platform_other
};

app::application& application()
{
    return app::application::get_instance();
}

engine::view& view()
{
    return engine::view::get_instance();
}

// The format is a template argument, so each picture type can be registered as a script function
// that takes only a path.
template <screenshot_format Format>
void screenshot(const char* path)
{
    // The old file goes before the new one is written, so an earlier picture is not mistaken for
    // the result of this call.
    clib::file_util::fremove(path, true);
    // Makes the folder for the file first, since the save is given only the full path.
    clib::file_util::mkfiledir(path, true);
    engine::save_screenshot(path, Format);
    // Comes last, so that what the file layer remembers about this path is dropped once the new
    // picture has been written.
    clib::file_util::clear_cache(path, true);
}

// The size of the view's frame, not the design resolution that scripts set with
// set_design_resolution_size.
std::pair<float, float> get_screen_size()
{
    const engine::size size = view().get_frame_size();
    return {size.width, size.height};
}

std::pair<float, float> get_scene_size()
{
    const engine::size size = engine::director::get_instance().get_scene_size();
    return {size.width, size.height};
}

std::pair<float, float> get_scene_scale()
{
    if (const engine::scene* const scene = application().get_scene())
        return {scene->get_node_scale_x(), scene->get_node_scale_y()};
    // Without a scene both scales are 0, not 1, so a script that divides by them must check first.
    return {};
}

// The capabilities are queried when this is called and captured by value. The returned lambda then
// only copies four flags into the script's table, where etc1 goes by the name supports_etc.
auto get_supports_info()
{
    return [gpu = engine::get_gpu_capabilities()](clib::lua_table& info)
    {
        info.set("supports_pvrtc", gpu.pvrtc)
            .set("supports_atitc", gpu.atitc)
            .set("supports_s3tc", gpu.s3tc)
            .set("supports_etc", gpu.etc1);
    };
}

void declare_constants(bind::module& module)
{
    // The app_rmt_ntf_type values 1, 2 and 4 are separate bits, so kinds can be added up for
    // reg_app_rmt_ntf: badge and alert together are 5. The resolution constants come straight from
    // the engine's enum and need no numbers here.
    module.constant("platform_windows", platform_windows)
        .constant("platform_linux", platform_linux)
        .constant("platform_maxos", platform_maxos)
        .constant("platform_android", platform_android)
        .constant("platform_iphone", platform_iphone)
        .constant("platform_ipad", platform_ipad)
        .constant("platform_black_berry", platform_black_berry)
        .constant("platform_other", platform_other)
        .constant("resolution_exact_fit", resolution_policy::exact_fit)
        .constant("resolution_no_border", resolution_policy::no_border)
        .constant("resolution_show_all", resolution_policy::show_all)
        .constant("app_rmt_ntf_type_none", 0)
        .constant("app_rmt_ntf_type_badge", 1)
        .constant("app_rmt_ntf_type_sound", 2)
        .constant("app_rmt_ntf_type_alert", 4)
        .constant("code_version", code_version);
}

void declare_screen(bind::module& module)
{
    // Gives the enum its script-side type name ahead of set_design_resolution_size, which takes a
    // value of it.
    module.name_type<resolution_policy>("resolution_model");
    module.function<[](float factor) { view().set_content_scale_factor(factor); }>("set_content_scale_factory");
    module.function<[](float width, float height, resolution_policy policy) {
        view().set_design_resolution({width, height}, policy);
    }>("set_design_resolution_size");
    module.function<[] { return view().get_scale_x(); }>("get_eglview_scale_x");
    module.function<[] { return view().get_scale_y(); }>("get_eglview_scale_y");
    module.function<&get_screen_size>("get_screen_size", "sapp.get_screen_size");

    module.function<[](float width, float height) { application().set_scene_size(width, height); }>("set_scene_size");
    module.function<[](float x, float y) { application().set_scene_scale(x, y); }>("set_scene_scale");
    module.function<&get_scene_size>("get_scene_size", "sapp.get_scene_size");
    module.function<&get_scene_scale>("get_scene_scale", "sapp.get_scene_scale");

    module.function<&app::set_fps>("set_fps");
    module.function<&screenshot<screenshot_format::png>, bind::text_or_skip>("screenshot_png");
    module.function<&screenshot<screenshot_format::jpeg>, bind::text_or_skip>("screenshot_jpg");
}

} // namespace

int luaopen_sapp(lua_State* L)
{
    using text = std::string_view;

    bind::module module{L, "sapp"};
    declare_constants(module);
    declare_screen(module);

    module.function<[] { return platform_android; }>("get_platform"); // the launcher plays such a phone too
    // Derived from the GPU's capabilities at each call, so it tells which compressed textures suit
    // the device and not which system it runs.
    module.function<[] { return engine::get_compression_family(engine::get_gpu_capabilities()); }>("get_platform_ext");
    module.function<&get_supports_info>("get_supports_info", "sapp.get_supports_info");
    module.native<&app::set_base_config>("set_base_config");
    module.function<&app::jni_open_url, bind::text_or_skip>("open_url");
    module.function<[] { application().quit(); }>("quit");

    module
        .function<[](text background, text foreground) { application().set_script_function(background, foreground); }>(
            "set_app_script_function");
    module.function<[](text restart, text back_key, text third)
                    { application().set_script_function_ex(restart, back_key, third); }>("set_app_script_function_ex");
    module.function<[](int kinds, text success, text failure)
                    { application().register_remote_notification(kinds, success, failure); }>("reg_app_rmt_ntf");
    return module.open();
}
