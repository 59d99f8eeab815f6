/*
 * Checks the sweb module in both directions: calls on a Lua view that travel to Java, and page
 * events that travel back to the handlers named on that view. A view's id links the two sides, and
 * it is known only at run time. Scripts therefore print it, or C++ asks the view for it, and
 * with_id puts it into the expected text. The last test runs without Java and calls the view's
 * event methods directly.
 */
#include "app/services/web_view.h"
#include "support/client.h"
#include "support/game.h"

#include <gmock/gmock.h>

namespace
{

// Replaces each ID in the text, so expected texts must not contain these two letters for any other
// purpose.
std::string with_id(std::string text, const std::string& id)
{
    // The search starts from the beginning each time and ends when no ID is left. This works
    // because the replacement is a number; an id that contained ID itself would keep the loop
    // running forever.
    for (std::size_t at; (at = text.find("ID")) != text.npos;)
        text.replace(at, 2, id);
    return text;
}

TEST(sweb, every_call_reaches_java_with_its_arguments)
{
    test::game game{400, 300};
    // The frame of 400x300 over a design of 200x100 gives scales of 2 and 3, so show(10, 20, 300,
    // 200) arrives as 20, 60, 600, 600. The byte \228 opens a three-byte UTF-8 character but is
    // followed by a bracket, so it alone becomes U+FFFD. Calls with nil must leave no line in the
    // log, and the second __gc must not remove the view again.
    game.play(R"lua(
        sapp.set_design_resolution_size(200, 100, sapp.resolution_exact_fit)
        local view = sweb.create_sweb()
        print(view:get_pid())
        view:show(10, 20, 300, 200, true)
        expect(view:is_show())
        view:hide()
        expect_equal({view:is_show(), view:can_go_back(), view:can_go_forward()}, {false, false, false})
        view:go_back()
        view:go_forward()
        view:reload()
        view:load_data("<p>你好 😀</p>", "bad \228( bytes")
        view:eval_script("go()")
        view:request("http://host/%s")

        view:load_data("text", nil)
        view:eval_script(nil)
        view:request(nil)
        sweb.set_sweb_js_call_prefix(nil)
        view:__gc()
        view:__gc()
        expect(not pcall(view.hide, view))
        expect_error("Error in create_sweb expected 0..0 args, got 1", sweb.create_sweb, 1)
    )lua");
    // The %s in the URL must come through unchanged, which shows that the text is not used as a
    // format. stoi stops at the newline after the printed id, and to_string gives back the bare
    // digits.
    EXPECT_EQ(game.log(), with_id("I/WebViewManager: create(ID)\n"
                                  "I/WebViewManager: show(ID, 20.0, 60.0, 600.0, 600.0, true)\n"
                                  "I/WebViewManager: is_show(ID)\n"
                                  "I/WebViewManager: hide(ID)\n"
                                  "I/WebViewManager: is_show(ID)\n"
                                  "I/WebViewManager: can_go_back(ID)\n"
                                  "I/WebViewManager: can_go_forward(ID)\n"
                                  "I/WebViewManager: go_back(ID)\n"
                                  "I/WebViewManager: go_forward(ID)\n"
                                  "I/WebViewManager: reload(ID)\n"
                                  "I/WebViewManager: load_data(ID, <p>你好 😀</p>, bad \uFFFD( bytes)\n"
                                  "I/WebViewManager: eval_script(ID, go())\n"
                                  "E/NDK_INFO: url:http://host/%s\n"
                                  "I/WebViewManager: request(ID, http://host/%s)\n"
                                  "I/WebViewManager: remove(ID)\n",
                                  std::to_string(std::stoi(game.output()))));
}

TEST(sweb_threads, page_events_reach_their_own_view_for_as_long_as_it_exists)
{
    test::game game;
    // Only good and bad may be recorded: gone is destroyed before its events arrive, closing
    // destroys itself inside its own handler, and muted has its handlers removed. The page of bad
    // is requested last and its failure ends the wait, so the checks rely on events arriving in
    // the order of the requests. The global kept holds one view until the teardown, with a request
    // still open.
    game.play(R"(
        local started, finished, failed = record("on_started"), record("on_finished"), record("on_failed")
        local function create_view()
            local view = sweb.create_sweb()
            view:set_on_load_started("on_started")
            view:set_on_load_finished("on_finished")
            view:set_on_load_failed("on_failed")
            return view
        end

        local gone, closing, muted, good, bad = create_view(), create_view(), create_view(), create_view(), create_view()
        gone:request("gone:")
        gone:__gc()
        function close() closing:__gc(); collectgarbage() end
        closing:set_on_load_started("close")
        closing:request("closing:")
        muted:set_on_load_started(nil)
        muted:set_on_load_finished(nil)
        muted:request("muted:")
        good:request("http://host/😀")
        bad:request("fail:here")

        wait_until(function() return #failed == 1 end)
        expect_equal(started, {{{id = good:get_pid(), url = "http://host/😀"}}})
        expect_equal(finished, started)
        expect_equal(failed, {{{id = bad:get_pid(), url = "fail:here", code = -2, error = "the page could not be loaded"}}})

        kept = good
        kept:request("answered during the teardown")
        print(kept:get_pid())
    )");
    // The view is never closed by the script, so this line shows that the teardown removes it. The
    // brackets keep an id of 1 from matching 11.
    EXPECT_THAT(game.log(), testing::HasSubstr(with_id("remove(ID)", std::to_string(std::stoi(game.output())))));
}

TEST(sweb, without_java_a_view_answers_false_and_still_knows_its_events)
{
    test::client client;
    // The list is global because the second script compares it. Without Java, show has no effect
    // and is_show stays false. The error counts the view itself as the first argument, which makes
    // the bool the sixth.
    client.run(R"(
        events = record("on_event")
        local view = sweb.create_sweb()
        view:show(0, 0, 1, 1, true)
        expect_equal(view:is_show(), false)
        expect_error("Error in sweb::sweb_view::show (arg 6), expected 'bool' got 'number'", view.show, view, 0, 0, 1, 1, 1)
    )");

    // A view made directly is unknown to the manager, so no event could find it by id. Calling its
    // event methods still reaches the handlers, because the view keeps their names itself.
    const auto view = clib::make_ref<sweb::sweb_view>();
    EXPECT_FALSE(sweb::sweb_view_manager::get_instance().find(view->get_pid()));
    view->set_on_load_started("on_event");
    view->set_on_loading_progress("on_event");
    view->set_on_js_call("on_event");
    // Without a URL the event table simply lacks that key, so the first expected entry holds only
    // the id.
    view->on_load_started(std::nullopt);
    view->on_loading_progress("page", 40);
    view->on_js_call("value");
    client.run(with_id(R"(
        expect_equal(events, {{{id = ID}}, {{id = ID, url = "page", cur_progress = 40}}, {{id = ID, value = "value"}}})
    )",
                       std::to_string(view->get_pid())));
}

} // namespace
