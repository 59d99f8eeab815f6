/*
 * Checks what scripts see while a library is being downloaded, when it arrives and when the
 * download fails. The manager hands its requests to a recording hook, and the tests play the
 * downloader by storing a file and reporting progress or completion through that hook. Until then,
 * widgets from the library are represented by placeholders, which may show a substitute.
 */
#include "sui/widget/sdown_manager.h"
#include "support/formats/ui_library.h"
#include "support/ui_stage.h"

#include <gmock/gmock.h>

namespace
{

using namespace test;
using testing::ElementsAre;

struct recording_hook : sui::sdown
{
    void start_down(std::string_view path) override { requests.emplace_back(path); }
    std::vector<std::string> requests;
};

struct download : testing::Test, ui_stage
{
    download()
    {
        sui::sdown_manager::get_instance().set_down(hook.get());
        run(R"(ui:set_default_ui_path("ui/")
               panel = scomponent.create_scomponent() panel:show()
               function ready(event) note(event.type .. ":" .. (event.handle and event.handle:get_name() or "nil")) end
               function progress(event) note(table.concat({event.type, event.name, event.cursize, event.allsize}, ":")) end)");
    }

    void arrive()
    {
        // The file must be in place before completion is reported, because the waiting widgets are
        // built from it during that call.
        files.store("ui/shop.sui", shop);
        hook->complete("ui/shop.sui", sui::sui_file_down_finished);
    }

    const clib::ref<recording_hook> hook = clib::make_ref<recording_hook>();
    const std::string shop = ui::library{
        .elements = {ui::element{ui::kind::component, "sign"}.frame({ui::rectangle(30, 30, green)}),
                     {ui::kind::line,
                      "shelf"}}}.bytes();
};

TEST_F(download, a_substitute_is_drawn_until_the_widget_takes_its_place)
{
    // The sign goes in at index 0, beneath the blue box, and the real widget must inherit that
    // place. "shop:unknown" isn't in the library, so its placeholder stays and frame 0 ends with
    // three elements. The shelf's placeholder is cleared away before the arrival, which must not
    // bring it back.
    run(R"(substitute = box(0, 0, 20, 20, 0xffff0000)
           panel:add(0, box(0, 0, 10, 10, 0xff0000ff))
           assert(panel:add(0, 0, "shop:sign", substitute))
           assert(panel:add(0, "shop:unknown"))
           panel:add(1, "shop:shelf") panel:clear_frame(1))");
    EXPECT_THAT(hook->requests, ElementsAre("ui/shop.sui"));
    EXPECT_EQ(eval("substitute:get_parent():get_type()"), "19");
    EXPECT_TRUE(same_picture(draw(), picture{160, 120, black}.fill(0, 0, 20, 20, red).fill(0, 0, 10, 10, blue)));

    run("collectgarbage()");
    arrive();
    run("panel:frame(0) panel:stop_run()");
    EXPECT_TRUE(same_picture(draw(), picture{160, 120, black}.fill(0, 0, 30, 30, green).fill(0, 0, 10, 10, blue)));
    EXPECT_EQ(eval("panel:get_frame_element(0), panel:get_frame_element(1), substitute:get_ref_count(), "
                   "substitute:get_parent()"),
              "3,0,1,nil");
}

TEST_F(download, add_has_a_variant_for_every_kind_of_substitute)
{
    files.ship("ui/common.sui", shop);
    // The library "common" is there at once, so `w` goes unused. For "shop", `w` sits inside a
    // placeholder of kind 19, unless the final `false` puts it straight into the container, kind
    // 6. Strings such as '5' work as an index, and one past the end is accepted.
    const std::pair<const char*, const char*> cases[] = {
        // the result, the number of children, the parent's kind for `w`
        {"0, 'common:sign', w", "true,1,nil"},    {"0, 'shop:sign', w", "true,1,19"},
        {"0, 'shop:sign', w, false", "true,1,6"}, {"0, 5, 'shop:sign', w, false", "true,1,6"},
        {"0, '5', 'shop:sign', w", "true,1,19"},  {"0, 'shop:sign', nil, false", "false,0,nil"},
        {"0, nil, w, true", "false,0,nil"},       {"0, '1', w", "true,1,6"},
        {"65536, 'shop:sign', w", "false,0,nil"},
    };
    for (const auto& [arguments, expected] : cases)
    {
        run("c, w = scomponent.create_scomponent(), box(0, 0, 1, 1)");
        EXPECT_EQ(eval(std::string{"c:add("} + arguments +
                       "), c:get_frame_element(0), w:get_parent() and w:get_parent():get_type()"),
                  expected)
            << arguments;
    }
    for (const char* call : {"panel:add(0, 'shop:sign', 'common:sign')", "panel:add(0, 0, 'shop:sign', 'common:sign')"})
    {
        run(std::string{"panel:clear_frame(0) "} + call);
        EXPECT_TRUE(same_color(draw().at(5, 5), green)) << call;
    }
}

TEST_F(download, ready_functions_get_progress_and_then_their_widgets_in_order)
{
    EXPECT_EQ(eval("select('#', smanager.down_lib('shop:shelf', 'ready', 'progress'))"), "0");
    // All these names, with or without the "ui/" prefix, belong to one file and share one request.
    // The last call has no ready function, and its progress function isn't called either.
    run("smanager.down_lib('shop:unknown', 'ready') smanager.down_lib('ui/shop:sign', 'ready') "
        "smanager.down_lib('shop:sign', nil, 'progress')");
    // The hook takes the total before the current size; the event reports them the other way
    // round.
    hook->fprocess("ui/shop.sui", 2048, 1024);
    hook->fprocess("ui/other.sui", 1, 1);
    EXPECT_EQ(take_notes(), "prpcess:shelf:1024:2048");
    arrive();
    EXPECT_EQ(take_notes(), "read:shelf read:nil read:sign");

    EXPECT_EQ(eval("smanager.down_lib('shop:sign', 'ready'):get_name(), take_notes()"), "sign,read:sign");
    EXPECT_THAT(hook->requests, ElementsAre("ui/shop.sui"));
}

TEST_F(download, a_failure_calls_nobody_and_the_next_request_tries_again)
{
    run("smanager.down_lib('shop:shelf', 'ready') panel:add(0, 'shop:sign', box(0, 0, 5, 5))");
    hook->complete("ui/shop.sui", sui::sui_file_down_failed);
    // A failed download drops the waiting functions uncalled, but a damaged file calls them
    // without a handle. `retry` then asks again from inside its own call, which makes the third
    // request.
    run(R"(function retry(event) ready(event) if not event.handle then smanager.down_lib('shop:sign', 'ready') end end
           smanager.down_lib('shop:sign', 'retry'))");
    files.store("ui/shop.sui", "damaged");
    hook->complete("ui/shop.sui", sui::sui_file_down_finished);
    arrive();
    EXPECT_EQ(take_notes(), "read:nil read:sign");
    EXPECT_EQ(hook->requests.size(), 3U);
    EXPECT_EQ(ink_bounds(draw()), (engine::rect{0, 0, 5, 5})) << "the first placeholder goes on waiting";
}

TEST_F(download, a_ready_function_may_drop_the_placeholders_behind_it)
{
    // `drop` is registered first, so it removes both placeholders and releases the panel while the
    // arrival is still being worked through.
    run(R"(function drop() panel:clear_frame(0) panel:hide() panel:__gc() note("dropped") end
           smanager.down_lib('shop:sign', 'drop', 'drop') panel:add(0, 'shop:sign') panel:add(0, 'shop:shelf'))");
    arrive();
    EXPECT_EQ(take_notes(), "dropped");
    EXPECT_EQ(ink_bounds(draw()), engine::rect{});
}

} // namespace
