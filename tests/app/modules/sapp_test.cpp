/*
 * Drives the sapp module from Lua in a test client and checks the effect on scaling, frame rate,
 * screenshots and application hooks. Results that Lua can read are compared inside the script, the
 * others through the C++ singletons or the files written. Several tests call run more than once on
 * one client, so globals and settings of an earlier script are still there in the next.
 */
#include "app/application.h"
#include "engine/director/director.h"
#include "support/client.h"

namespace
{

TEST(sapp, the_design_resolution_sets_the_scale_by_its_policy)
{
    // The frame is 400x300 and the design 200x100, so the axes scale by 400/200 = 2 and 300/100 =
    // 3. Exact fit keeps both, no border takes the larger for both and show all the smaller. The
    // second call, with a size of 0x0, must leave these scales as they are.
    test::client{400, 300}.run(R"(
        for policy, scales in pairs({resolution_exact_fit = {2, 3}, resolution_no_border = {3, 3}, resolution_show_all = {2, 2}}) do
            sapp.set_design_resolution_size(200, 100, sapp[policy])
            sapp.set_design_resolution_size(0, 0, sapp[policy])
            expect_equal({sapp.get_eglview_scale_x(), sapp.get_eglview_scale_y()}, scales, policy)
        end
        expect_equal({sapp.get_screen_size()}, {400, 300})

        sapp.set_scene_size(20, 10)
        sapp.set_scene_scale(4, 5)
        expect_equal({{sapp.get_scene_size()}, {sapp.get_scene_scale()}}, {{20, 10}, {4, 5}})

        expect_error("Error in set_design_resolution_size (arg 3), expected 'resolution_model' got 'nil'",
                     sapp.set_design_resolution_size, 1, 1, nil)
        expect_error("Error in sapp.get_screen_size expected 0..0 args, got 1", sapp.get_screen_size, 1)
    )");
}

TEST(sapp, the_compression_family_is_the_first_that_is_supported)
{
    // The and/or chain yields the number of the first true flag, or 0 if none is set. It is built
    // from the flags just read, so the test holds whatever the graphics driver supports.
    test::client{}.run(R"(
        local gpu = sapp.get_supports_info()
        for _, key in ipairs({"supports_pvrtc", "supports_atitc", "supports_s3tc", "supports_etc"}) do
            expect_equal(type(gpu[key]), "boolean", key)
        end
        expect_equal(sapp.get_platform_ext(),
                     gpu.supports_pvrtc and 1 or gpu.supports_atitc and 2 or gpu.supports_s3tc and 4 or gpu.supports_etc and 8 or 0)
        expect_equal(sapp.get_platform(), 3)
    )");
}

TEST(sapp, the_frame_rate_takes_only_usable_values)
{
    test::client client;
    // The steps build on each other: the unusable values in the third must leave the interval at
    // the 1/25 set by the second. The string '30.9', found through __index, counts as 30.
    // EXPECT_EQ is exact, so 1.0f matters: those intervals are divided as floats, whereas the
    // default is a double.
    const std::pair<const char*, double> steps[] = {
        {"", 1.0 / 60},
        {"sapp.set_fps(25)", 1.0f / 25},
        {"sapp.set_fps(0); sapp.set_fps(-3); sapp.set_base_config{fps = 0}; sapp.set_base_config{fps = true}",
         1.0f / 25},
        {"local config = setmetatable({}, {__index = {fps = '30.9'}}); expect(sapp.set_base_config(config) == config)",
         1.0f / 30}};
    for (const auto& [script, interval] : steps)
    {
        client.run(script);
        EXPECT_EQ(engine::director::get_instance().get_animation_interval(), interval) << script;
    }
    client.run(R"(
        expect_error("set_base_config: argument is not table", sapp.set_base_config, "fps")
        expect_error("Error in set_base_config expected 1..1 args, got 0", sapp.set_base_config)
    )");
}

TEST(sapp, a_screenshot_makes_its_folders_and_replaces_the_file_in_the_functions_format)
{
    test::client client{33, 20};
    // The last two calls must fail quietly: first.png is a file and cannot serve as a folder, and
    // nil is no path.
    client.run(R"(
        local path = harness.folder .. "shots/today/"
        sapp.screenshot_png(path .. "first.png")
        sapp.screenshot_jpg(path .. "first.png")
        sapp.screenshot_png(path .. "second.jpg")
        sapp.screenshot_png(path .. "first.png/below a file")
        sapp.screenshot_png(nil)
    )");
    // JPEG data starts with FF D8, so the second call has replaced the PNG, and the function
    // decides the format, not the extension.
    EXPECT_TRUE(client.roots().read("shots/today/first.png").starts_with("\xff\xd8"));
    EXPECT_EQ(test::read_png(client.roots().read("shots/today/second.jpg")), test::picture(33, 20, test::black));
}

TEST(sapp, the_stored_names_are_called_by_the_applications_hooks)
{
    test::client client;
    // The lists are globals because the second script reads them. With the collector stopped, the
    // weak table litter can only become empty if the memory warning forces a collection. The
    // on_return list must stay empty, since the application is never brought back to the
    // foreground here.
    client.run(R"(
        left, returned, tokens, errors = record("on_leave"), record("on_return"), record("on_token"), record("on_error")
        sapp.set_app_script_function("on_leave", "on_return")
        sapp.reg_app_rmt_ntf(sapp.app_rmt_ntf_type_alert, "on_token", "on_error")
        collectgarbage("stop")
        litter = setmetatable({{}}, {__mode = "v"})
    )");
    app::application& application = app::application::get_instance();
    application.on_did_enter_background();
    application.on_register_remote_notifications_success("token");
    application.on_register_remote_notifications_fail("refused");
    application.on_memory_warning();
    client.run(R"(expect_equal({left, returned, tokens, errors, litter}, {{{}}, {}, {{"token"}}, {{"refused"}}, {}}))");
}

} // namespace
