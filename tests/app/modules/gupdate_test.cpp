#include "clib/task/task_manager.h"
#include "support/client.h"
#include "support/formats/files.h"
#include "support/formats/ui_library.h"
#include "support/http_server.h"
#include "support/log_capture.h"
#include "support/update_server.h"
#include "support/wait.h"

#include <gmock/gmock.h>

#include <future>

namespace
{

namespace answer = test::update_packet;
namespace tagged = test::tagged;
using test::operation;
using test::packing;
using test::update_container;
using testing::ElementsAre;
using testing::HasSubstr;

/// Completion reports come as texts, "path ok op done total", which compare easily.
const char* const helpers = R"(
    states, reports = record("on_state"), {}
    function on_done(...)
        local words = {}
        for index, value in ipairs({...}) do words[index] = tostring(value) end
        reports[#reports + 1] = table.concat(words, " ")
    end
    function take_reports(count)
        wait_until(function() return #reports >= count end, "for " .. count .. " reports")
        local taken = reports
        reports = {}
        return taken
    end
    function connect(port)
        gupdate.create("127.0.0.1", port, "on_state")
        wait_until(function() return states[1] end)
    end
    gupdate.set_device_id(7)
)";

/// Keeps the task worker busy until the promise is kept, so that what is queued behind waits.
std::promise<void> hold_the_worker()
{
    std::promise<void> resume;
    clib::task_manager::get_instance().add(
        [resumed = resume.get_future().share()](clib::call*)
        {
            resumed.wait();
            return true;
        },
        nullptr);
    return resume;
}

class socket_updates_threads : public testing::Test
{
protected:
    socket_updates_threads()
    {
        client.run(helpers);
        client.run("port = " + server.port());
    }

    std::string stored(const char* name) const { return client.roots().stored(name); }

    test::log_capture log;
    test::update_server server;
    test::client client;
};

TEST_F(socket_updates_threads, a_group_arrives_file_by_file_and_shadows_what_was_shipped)
{
    client.roots().ship("logic/Shop.sd", "price = 1");
    server.serve("logic/Shop.sd", "price = 2", packing::zlib).serve("big", std::string(100000, 'b'));
    client.run(R"(
        gscript.run("logic/Shop.sd")
        connect(port)
        local progress = record("on_progress")
        gupdate.add_down_group(1, "on_progress", "on_done", {"big", {}, "logic/Shop.sd", skipped = "x"})
        expect_equal(take_reports(2), {"big true 0 1 2", "logic/Shop.sd true 0 2 2"})
        expect_equal({progress[1], progress[2], progress[3]}, {{"big", 0, 100039}, {"big", 65536, 100039}, {"big", 100039, 100039}})
        gscript.run("logic/Shop.sd")
        expect_equal(price, 2)

        gupdate.add_down("absent", 1, nil, "on_done")
        expect_equal(take_reports(1), {"absent false 0 1 1"})
        gupdate.add_down_group(1, nil, "on_done", {})
        expect_equal(reports, {" true 0 0 0"})
        expect_error("Error in add_down_group (arg 4), expected 'table' got 'no value'", gupdate.add_down_group, 1, nil, "f")
    )");
    EXPECT_EQ(log.take(), "[DOWN] FILE DOWN ERROR:absent sciprt:on_done");
}

TEST_F(socket_updates_threads, the_highest_level_goes_first_then_the_newest_and_a_shared_file_comes_once)
{
    for (const char* name : {"a", "b", "c", "d", "shared"})
        server.serve(name, name);
    client.run(R"(
        gupdate.add_down_group(20, nil, "on_done", {"a", "shared"})
        gupdate.add_down("b", 30, nil, "on_done")
        gupdate.add_down_group(20, nil, "on_done", {"c", "shared"})
        gupdate.add_down("d", 256 + 5, nil, "on_done")
        gupdate.add_down_group(99, nil, "on_done", {"shared", "dropped"})
        expect_equal({gupdate.remove_by_groupid(5), gupdate.remove_by_groupid(5), gupdate.change_level(4, 25)}, {true, false, false})
        connect(port)
        expect_equal(take_reports(6), {"b true 0 1 1", "d true 0 1 1", "c true 0 1 2", "shared true 0 1 2", "shared true 0 2 2", "a true 0 2 2"})
    )");
    EXPECT_THAT(server.requests(), ElementsAre("b 0", "d 0", "c 0", "shared 0", "a 0"));
}

TEST_F(socket_updates_threads, a_lost_connection_resumes_and_a_bad_container_starts_over)
{
    const std::string content(200000, 'c');
    const std::string damaged = update_container("other", "x");
    server.serve("long", content)
        .cut("long", 70000)
        .on("mended", {damaged, update_container("mended", "good")})
        .on("bad", {damaged});
    client.roots().store("bad", "old");
    client.run(R"(
        connect(port)
        gupdate.add_down("long", 1, nil, "on_done")
        wait_until(function() return states[2] end)
        gupdate.reconnect()
        expect_equal(take_reports(1), {"long true 0 1 1"})
        expect_equal(states, {{1}, {4}, {1}})
        gupdate.add_down("mended", 1, nil, "on_done")
        gupdate.add_down("bad", 1, nil, "on_done")
        expect_equal(take_reports(2), {"mended true 0 1 1", "bad false 0 1 1"})
    )");
    EXPECT_THAT(server.requests(),
                ElementsAre("long 0", "long 70000", "mended 0", "mended 0", "bad 0", "bad 0", "bad 0", "bad 0"));
    EXPECT_TRUE(stored("long") == content);
    EXPECT_EQ(stored("bad"), "old");
}

TEST_F(socket_updates_threads, the_last_operation_on_a_path_wins)
{
    server.history({{11, "a"},
                    {12, "b"},
                    {13, "gone"},
                    {14, "a"},
                    {15, "gone", operation::deletion},
                    {16, "", operation::deletion}});
    server.serve("a", "A").serve("b", "B").serve("gone", "back again");
    client.roots().store("gone", "old");
    client.run(R"(
        connect(port)
        local versions = record("on_version")
        gupdate.check_op(10, nil, "on_done", "on_version")
        expect_equal(take_reports(3), {"  true 10 0 6", "b true 12 1 2", "a true 14 2 2"})
        expect_equal(versions, {{16}})

        gupdate.check_op(14, nil, nil, nil)
        expect_equal(take_reports(2), {"  true 14 0 2", " true 0 0 0"})
        gupdate.check_op(16, nil, nil, nil)
        expect_equal(take_reports(1), {"  true 16 0 0"})
    )");
    EXPECT_THAT(server.requests(), ElementsAre("check 11", "b 0", "a 0", "check 15", "check 17"));
    EXPECT_FALSE(client.roots().has_stored("gone"));
}

TEST_F(socket_updates_threads, no_report_names_an_operation_while_an_earlier_one_is_still_to_come)
{
    server.history({{1, "a"}, {2, "b"}}).serve("a", "A").serve("b", "B");
    std::promise<void> resume_worker = hold_the_worker();
    client.run(R"(
        connect(port)
        gupdate.check_op(0, nil, "on_done", nil)
        expect_equal(take_reports(1), {"  true 0 0 2"})
    )");
    EXPECT_TRUE(test::eventually(
        [&]
        {
            client.step();
            return server.requests().size() == 3; // both files wait behind the held worker
        }));

    // A later check lists "a" again, which the first one still waits for together with "b".
    server.history({{1, "a"}, {2, "b"}, {3, "a"}});
    client.run(R"(
        gupdate.check_op(2, nil, nil, nil)
        expect_equal(take_reports(1), {"  true 2 0 1"})
    )");
    resume_worker.set_value();
    client.run(R"(expect_equal(take_reports(3), {"a true 1 1 2", "a true 1 1 1", "b true 3 2 2"}))");
    EXPECT_THAT(server.requests(), ElementsAre("check 0", "a 0", "b 0", "check 3"));
}

TEST_F(socket_updates_threads, a_deletion_outlasts_the_write_of_a_dropped_download)
{
    server.history({{1, "gone", operation::deletion}}).serve("gone", "back again").serve("next", "N");
    std::promise<void> resume_worker = hold_the_worker();
    client.run(R"(
        connect(port)
        function on_progress(path) fetching = path end
        gupdate.add_down_group(1, "on_progress", nil, {"gone", "next"})
        wait_until(function() return fetching == "next" end)
        gupdate.remove_by_groupid(1)
        gupdate.check_op(0, nil, "on_done", nil)
        take_reports(2)
    )");
    resume_worker.set_value();
    client.run(R"(
        gupdate.add_down("next", 1, nil, "on_done")
        expect_equal(take_reports(1), {"next true 0 1 1"})
    )");
    EXPECT_FALSE(client.roots().has_stored("gone"));
}

TEST_F(socket_updates_threads, an_operation_that_the_server_cannot_send_is_checked_three_times_and_skipped)
{
    server.history({{1, "missing"}, {2, "b"}}).serve("b", "B").serve("waiting", "W");
    client.run(R"(
        connect(port)
        function on_op(path, ...)
            if path == " " then gupdate.add_down("waiting", 1, nil, nil) else on_done(path, ...) end
        end
        gupdate.check_op(0, nil, "on_op", nil)
        expect_equal(take_reports(2), {"missing false 1 1 2", "b true 2 2 2"})
        wait_until(function() return gfile.fexist("waiting") end)
    )");
    std::vector<std::string> checks = server.requests();
    std::erase_if(checks, [](const std::string& request) { return !request.starts_with("check"); });
    EXPECT_THAT(checks, ElementsAre("check 0", "check 1", "check 1", "check 1"));
}

TEST_F(socket_updates_threads, callbacks_may_remove_groups_and_ask_again)
{
    server.serve("a", "A").serve("b", "B");
    client.run(R"(
        connect(port)
        function on_progress() gupdate.remove_by_groupid(1) end
        function on_first(...)
            on_done(...)
            expect(gupdate.remove_by_groupid(3) and gupdate.remove_by_groupid(2))
            gupdate.add_down("b", 1, nil, "on_done")
        end
        gupdate.add_down_group(9, "on_progress", "on_done", {"a", "never"})
        gupdate.add_down_group(1, nil, "on_first", {"b"})
        gupdate.add_down_group(0, nil, "on_done", {"b", "never"})
        expect_equal(take_reports(2), {"b true 0 1 1", "b true 0 1 1"})

        gupdate.add_down("a", 1, nil, "on_done") -- still on its way at the teardown
    )");
    EXPECT_EQ(server.requests().at(2), "b 0");
}

TEST_F(socket_updates_threads, stale_and_hostile_messages_are_dropped)
{
    const test::listener by_hand;
    client.run("connect(" + by_hand.port() + R"()
        errors, progress = record("on_error"), record("on_progress")
        gupdate.set_error_script("on_error")
        gupdate.add_down("a", 1, "on_progress", "on_done")
    )");
    const test::peer line = by_hand.accept();
    EXPECT_EQ(line.receive_packet(), test::packet(972, tagged::text("0cc175b9c0f1b6a831c399e269772661") +
                                                           test::hex("61 07") + test::hex("60")));

    const std::string file = update_container("a", "A");
    line.send(answer::file_data(0, 0, "early") + answer::file_start("b", 5, 9) + answer::file_complete("b") +
              answer::file_start("a", file.size(), 4));
    line.send(answer::file_data(9, 0, "other") + answer::file_data(4, 3, "gap") +
              answer::file_data(4, 0, file + "too long"));
    line.send(test::packet(977, tagged::uint32(4) + tagged::uint32(0) + tagged::uint32(30) + tagged::bytes("short")));
    line.send(test::packet(978, tagged::text(test::md5_text("a"))) + test::packet(975, tagged::uint32(1)) +
              test::packet(999));
    line.send(test::packet(973, tagged::text("banned") + tagged::text("device")) + answer::file_data(4, 0, file) +
              answer::file_complete("a"));
    client.run(R"(
        expect_equal(take_reports(1), {"a true 0 1 1"})
        expect_equal({errors, progress}, {{{"banned", "device"}}, {{"a", 0, 38}, {"a", 38, 38}}})
        gupdate.disconnect()
    )");

    const test::reserved_port closed;
    client.run("gupdate.create('127.0.0.1', " + closed.port() + R"(, "on_state")
        wait_until(function() return states[2] end)
        expect_equal(states, {{1}, {3}})
    )");
}

class http_updates_threads : public testing::Test
{
protected:
    http_updates_threads()
    {
        client.run(helpers);
        client.run("gupdate.set_use_http(true) gupdate.set_default_url('" + server.url("/res") + "')");
    }

    void serve(const std::string& path, std::string_view content)
    {
        server.serve("/res/7/" + path, update_container(path, content, packing::lzma));
    }

    test::log_capture log;
    test::http_server server;
    test::client client;
};

TEST_F(http_updates_threads, files_come_in_lower_case_once_for_all_groups_and_are_tried_four_times)
{
    serve("ui/shop.sui", std::string(9000, 's'));
    server.on("/res/7/flaky", {test::http_answer("junk"), test::http_answer(update_container("flaky", "F"))});
    client.run(R"(
        gupdate.add_down("UI/Shop.sui", 1, nil, "on_done")
        gupdate.add_down_group(1, nil, "on_done", {"ui/shop.sui", ""})
        expect_equal(take_reports(2), {"ui/shop.sui true 0 1 1", "ui/shop.sui true 0 1 1"})
        expect(gupdate.get_speed() > 0)

        gupdate.set_use_http(false)
        gupdate.http_add_group(1, nil, "on_done", {"flaky"})
        expect_equal(take_reports(1), {"flaky true 0 1 1"})
        gupdate.http_add_group(1, nil, "on_done", {"absent"})
        expect_equal(take_reports(1), {"absent false 0 1 1"})
        gupdate.http_add_group(1, nil, "on_done", {})
        expect_equal(reports, {" true 0 0 0"})
        gupdate.http_add_group(1, nil, "on_done", {"", ""})
        expect_equal(reports, {" true 0 0 0", " true 0 0 0"}, "only empty paths, at once as well")
        gupdate.http_add_group(1, nil, "on_done", {"flaky"}) -- still on its way at the teardown
    )");
    EXPECT_EQ(std::pair(server.count("/res/7/ui/shop.sui"), server.count("/res/7/absent")), std::pair(1, 4));
    EXPECT_EQ(client.roots().stored("ui/shop.sui").size(), 9000u);
    EXPECT_THAT(log.take(),
                HasSubstr("[HTTPERROR]http_complete_asyc_ok path:absent times:4[DOWN] FILE DOWN ERROR:absent"));
}

TEST_F(http_updates_threads, operation_lists_apply_in_their_order_or_not_at_all)
{
    const std::string second_list = test::op_list_file({{20, "Gone", operation::deletion}, {21, "back"}, {22, "back"}});
    server.on("/res/7/__cf.txt",
              {test::http_answer(test::count_file(5, 100), "500 Oops"), test::http_answer(test::count_file(23, 10))});
    server.serve("/res/7/10.op", test::op_list_file({{18, "gone"}, {19, "back", operation::deletion}}));
    server.on("/res/7/20.op", {test::http_answer(second_list, "404 Not Found"), test::http_answer(second_list)});
    serve("back", std::string(500, 'b'));
    client.roots().store("gone", "old");
    client.run(R"(
        local function check(last)
            gupdate.check_op(last, nil, "on_done", nil)
            return take_reports(1)
        end
        expect_equal(check(15), {"__cf.txt false 0 0 0"})
        expect_equal(check(15), {"20.op false 0 0 0"})
        expect(gfile.fexist("gone"))
        expect_equal(check(15), {"back true 0 1 1"})
        expect(not gfile.fexist("gone"))
        expect_equal(check(23), {"  true 23 0 0"})
    )");
    EXPECT_EQ(server.count("/res/7/gone"), 0);
}

TEST_F(http_updates_threads, a_later_history_keeps_an_earlier_check_from_bringing_back_what_it_deletes)
{
    server.on("/res/7/__cf.txt",
              {test::http_answer(test::count_file(20, 10)), test::http_answer(test::count_file(30, 10))});
    server.serve("/res/7/10.op", test::op_list_file({{11, "gone"}, {12, "kept"}}));
    server.serve("/res/7/20.op", test::op_list_file({{21, "gone", operation::deletion}}));
    serve("gone", "back again");
    serve("kept", "K");
    std::promise<void> resume_worker = hold_the_worker();

    client.run(R"(gupdate.check_op(10, nil, "on_done", nil))");
    EXPECT_TRUE(test::eventually(
        [&]
        {
            client.step();
            return server.count("/res/7/gone") + server.count("/res/7/kept") == 2;
        }));
    client.step(2); // the files wait behind the held worker, or are still on their way
    client.run(R"(
        gupdate.check_op(20, nil, "on_done", nil)
        expect_equal(take_reports(1), {" true 0 0 0"})
    )");
    resume_worker.set_value();
    client.run(R"(
        expect_equal(take_reports(1), {"kept true 0 1 1"})
        wait_frames(5)
        expect_equal(reports, {})
    )");
    EXPECT_FALSE(client.roots().has_stored("gone"));
    EXPECT_EQ(client.roots().stored("kept"), "K");
}

TEST_F(socket_updates_threads, a_missing_ui_library_arrives_by_itself_over_either_transport)
{
    namespace ui = test::ui;
    const auto library = [](std::uint32_t color)
    {
        return ui::library{
            .elements = {ui::element{ui::kind::component, "panel"}.size(20, 20).frame({ui::rectangle(20, 20, color)})}}
            .bytes();
    };
    test::http_server web;
    server.serve("ui/red.sui", library(0xffff0000));
    web.serve("/7/ui/green.sui", update_container("ui/green.sui", library(0xff00ff00)));
    web.serve("/7/ui/blue.sui", update_container("ui/blue.sui", library(0xff0000ff))); // HTTP stores it in lower case
    client.run("gupdate.set_default_url('" + web.url("/") + R"(')
        connect(port)
        local arrived, progress = record("on_read"), record("on_progress")
        local function fetch(library, count)
            smanager.down_lib("ui/" .. library .. ":panel", "on_read", "on_progress")
            local panel = wait_until(function() return arrived[count] end)[1].handle
            panel:set_position(20 * count, 0)
            panel:show()
        end
        fetch("red", 1)
        expect_equal({progress[1][1].cursize, progress[2][1].cursize}, {0, progress[2][1].allsize})
        gupdate.set_use_http(true)
        fetch("green", 2)
        fetch("Blue", 3)
    )");
    const test::picture shown = client.draw();
    EXPECT_EQ(shown.at(30, 10), 0xffff0000);
    EXPECT_EQ(shown.at(50, 10), 0xff00ff00);
    EXPECT_EQ(shown.at(70, 10), 0xff0000ff);
}

} // namespace
