/*
 * Drives file uploads through a whole exchange without a network. A test queues a file, plays the
 * server's acceptance and acknowledgements, and compares the messages that the offline session
 * collected and the events that a Lua callback noted. Files are read by background tasks, so a
 * test has to pump the task manager before a request can appear. The upload manager is shared by
 * the whole program, so the fixture empties it after each test.
 */
#include "clib/task/task_manager.h"
#include "support/file_roots.h"
#include "support/formats/tagged.h"
#include "support/lua_state.h"
#include "support/offline_session.h"
#include "support/wait.h"
#include "upfile/nupdatefile.h"
#include "upfile/upfile_manager.h"

#include <gtest/gtest.h>

namespace
{

using test::packet;
using test::tagged::uint32;
namespace tagged = test::tagged;

upfile::upfile_manager& uploads = upfile::upfile_manager::get_instance();

constexpr std::string_view content = "123456789";
constexpr std::uint32_t content_crc = 0xcbf43926;

std::string request(std::uint32_t id)
{
    return packet(65701, uint32(7) + tagged::text("photo") + uint32(9) + uint32(content_crc) + uint32(id));
}

std::string chunk(std::uint32_t id, std::uint32_t offset, std::string_view data, bool last = false)
{
    return packet(65702, uint32(id) + uint32(content_crc) + uint32(offset) + uint32(data.size()) +
                             tagged::boolean(last) + tagged::bytes(data));
}

/// The test plays the server.
class upload_threads : public testing::Test
{
protected:
    upload_threads()
    {
        for (const char* name : {"a", "b", "c"})
            roots.ship(name, content);
        lua.run(R"(
            events = ""
            function note(e)
                events = events .. e.type .. " " .. e.cur .. "/" .. e.fsize .. " " .. e.state .. "; "
                hook(e.type, e.id)
            end)");
        // The closure carries the fixture as an upvalue, from which the static call_hook gets it
        // back to reach the test's hook.
        lua_pushlightuserdata(lua.engine.get_vm(), this);
        lua_pushcclosure(lua.engine.get_vm(), &call_hook, 1);
        lua_setglobal(lua.engine.get_vm(), "hook");
        uploads.set_config(1, "photo", "note", "note", "note");
        // The requests carry the 7 from this call, while its nulls leave the name and the
        // callbacks of the first call in force.
        uploads.set_config(7, nullptr, nullptr, nullptr, nullptr);
        clib::task_manager::get_instance().init(1, 2);
    }

    ~upload_threads() override
    {
        // Both are disposed in the destructor's body because lua, peer and hook are still alive
        // there; members are destroyed only afterwards.
        clib::task_manager::get_instance().dispose();
        uploads.dispose();
    }

    static int call_hook(lua_State* L)
    {
        if (const auto& hook = static_cast<upload_threads*>(lua_touserdata(L, lua_upvalueindex(1)))->hook)
            hook(lua_tostring(L, 1), static_cast<std::uint32_t>(lua_tonumber(L, 2)));
        return 0;
    }

    // Adds an empty task behind the pending reads and pumps front_update until its completion has
    // run. That stands for the reads being done as well, so it relies on completions coming in the
    // order of adding.
    static void finish_reading()
    {
        bool done = false;
        clib::task_manager& tasks = clib::task_manager::get_instance();
        tasks.add([](clib::call*) { return true; }, [&](clib::call*) { return done = true; });
        test::eventually([&] { return tasks.front_update(), done; });
    }

    std::uint32_t queue(const char* path, int priority = 0, std::uint32_t chunk_size = 4)
    {
        const std::uint32_t id = uploads.upload(path, priority, peer.get(), chunk_size);
        finish_reading();
        return id;
    }

    /// Each gives what the client sends in return.
    std::string answer(std::uint32_t message, std::string_view body, clib::session* on = nullptr)
    {
        const auto package = peer->create_message(message);
        package->write_span(clib::as_bytes(body));
        upfile::nupdatefile{}.dispatch(on ? on : peer.get(), package.get());
        // Takes what peer has sent, even if the answer came on another session. Messages not taken
        // before, such as the request from queueing, are included.
        return peer->take_sent();
    }

    std::string accept(std::uint32_t id, std::uint32_t offset = 0, std::uint32_t error = 0)
    {
        return answer(65703, uint32(id) + uint32(offset) + uint32(error));
    }

    std::string acknowledge(std::uint32_t id, std::uint32_t offset, std::uint32_t error = 0)
    {
        // The error comes before the offset here, the other way round than in accept.
        return answer(65704, uint32(id) + uint32(error) + uint32(offset));
    }

    std::string take_events() const { return lua.run("local taken = events; events = ''; return taken"); }

    test::file_roots roots;
    test::lua_state lua;
    clib::ref<test::offline_session> peer = clib::make_ref<test::offline_session>();
    std::function<void(std::string_view type, std::uint32_t id)> hook;
};

TEST_F(upload_threads, the_servers_offset_decides_each_chunk)
{
    const std::uint32_t id = queue("a");
    EXPECT_EQ(peer->take_sent(), request(id));
    // Four bytes from offset 2 are 3456. The server may also go back, here to 1. From 7 only 89 is
    // left, so that chunk is marked as the last, and acknowledging 9, the full length, finishes
    // the file.
    EXPECT_EQ(accept(id, 2), chunk(id, 2, "3456"));
    EXPECT_EQ(acknowledge(id, 1), chunk(id, 1, "2345"));
    EXPECT_EQ(acknowledge(id, 7), chunk(id, 7, "89", true));
    EXPECT_EQ(uploads.query(id), 7u);
    EXPECT_EQ(acknowledge(id, 9), "");
    EXPECT_EQ(take_events(), "start 2/9 0; process 1/9 0; process 7/9 0; process 9/9 0; finish 9/9 0; ");
    EXPECT_FALSE(uploads.remove(id));
}

TEST_F(upload_threads, every_other_ending_has_state_3)
{
    roots.pack({{"packed", "abc"}});
    // An offset beyond the nine bytes and a chunk size of 0 both start the file before it fails.
    // The case that closes the session has to come last, as peer stays closed.
    const std::pair<std::function<void()>, const char*> cases[]{
        {[&] { accept(queue("a"), 1, 5); }, "finish 1/9 3; "},
        {[&] { acknowledge(queue("a"), 4, 1); }, "finish 0/9 3; "},
        {[&] { accept(queue("a"), 0xffffffff); }, "start 4294967295/9 0; finish 4294967295/9 3; "},
        {[&] { accept(queue("a", 0, 0)); }, "start 0/9 0; finish 0/9 3; "},
        {[&] { queue("packed"); }, "finish 0/3 3; "},
        {[&]
         {
             queue("a");
             queue("b");
             peer->close();
             EXPECT_FALSE(uploads.next_file());
         },
         "finish 0/9 3; finish 0/9 3; "},
    };
    for (const auto& [act, events] : cases)
    {
        act();
        EXPECT_EQ(take_events(), events);
        // Only the fixture's own reference may be left, so an ended upload must have released its
        // session.
        EXPECT_EQ(peer->get_ref_count(), 1) << events;
    }
    EXPECT_EQ(queue("missing"), 0u);
    EXPECT_EQ(uploads.upload("a", 0, nullptr, 4), 0u);
}

TEST_F(upload_threads, priority_decides_and_a_displaced_file_is_requested_again)
{
    const std::uint32_t a = queue("a", 1);
    const std::uint32_t b = queue("b", 1);
    EXPECT_EQ(accept(a), request(a) + chunk(a, 0, "1234"));
    const std::uint32_t c = queue("c", 2);
    EXPECT_EQ(peer->take_sent(), request(c));
    // After c has displaced a, an acknowledgement for a still counts as progress but brings no
    // further chunk. The acceptance for b has no effect, as b was not requested yet.
    EXPECT_EQ(acknowledge(a, 4) + accept(b), "");
    EXPECT_EQ(take_events(), "start 0/9 0; process 4/9 0; ");

    // Queueing a known path again keeps its id and takes over the new priority, which puts b
    // before c.
    EXPECT_EQ(queue("b", 3), b);
    EXPECT_EQ(peer->take_sent(), request(b));
    EXPECT_TRUE(uploads.remove(c));
    // Offset 100 lies beyond the file, which ends b. As c was removed, a is next and is requested
    // anew.
    EXPECT_EQ(acknowledge(b, 100), request(a));
    EXPECT_FALSE(uploads.remove(c));
    EXPECT_TRUE(uploads.next_file());
    EXPECT_EQ(peer->take_sent(), request(a) + request(a));
}

TEST_F(upload_threads, a_file_that_is_still_being_read_counts_as_queued)
{
    // Calls upload directly, because queue would wait until the reading is over.
    const std::uint32_t id = uploads.upload("a", 0, peer.get(), 4);
    EXPECT_EQ(uploads.upload("a", 1, peer.get(), 4), id);
    EXPECT_TRUE(uploads.remove(id));
    finish_reading();
    EXPECT_EQ(peer->take_sent() + take_events(), "");
}

TEST_F(upload_threads, only_three_integers_on_the_files_own_session_are_an_answer)
{
    const std::uint32_t id = queue("a");
    peer->take_sent();
    test::offline_session stranger;
    EXPECT_EQ(answer(65703, uint32(id) + uint32(0) + uint32(0), &stranger), "");
    EXPECT_EQ(answer(65703, uint32(id) + uint32(0)), "");
    EXPECT_EQ(answer(65703, uint32(id) + uint32(0) + tagged::text("refused")), "");
    EXPECT_EQ(answer(65705, uint32(id) + uint32(0) + uint32(0)), "");
    EXPECT_EQ(take_events(), "");
    // Any integer width will do, and a boolean counts too: the 8-bit 1 is the offset and false
    // means no error.
    EXPECT_EQ(answer(65703, tagged::int64(id) + tagged::uint8(1) + tagged::boolean(false)), chunk(id, 1, "2345"));
}

TEST_F(upload_threads, a_file_cancelled_in_an_event_gets_nothing_more)
{
    const std::pair<std::string_view, const char*> cases[]{
        {"start", "start 0/9 0; "},
        {"process", "start 0/9 0; process 9/9 0; "},
        {"finish", "start 0/9 0; process 9/9 0; finish 9/9 0; "},
    };
    for (const auto& [moment, events] : cases)
    {
        // Removing succeeds even inside the finish event; the id is forgotten only after it.
        hook = [&, &moment = moment](std::string_view type, std::uint32_t id)
        { EXPECT_TRUE(type != moment || uploads.remove(id)); };
        const std::uint32_t a = queue("a");
        const std::uint32_t b = queue("b");
        // Separate statements fix the order of the two answers, since the operands of one + may be
        // evaluated either way round.
        std::string sent = accept(a);
        sent += acknowledge(a, 9);
        EXPECT_EQ(sent, request(a) + (moment == "start" ? "" : chunk(a, 0, "1234")) + request(b));
        EXPECT_EQ(take_events(), events);
        // Drops b, which is still queued, so that the next round starts empty.
        uploads.dispose();
    }
}

TEST_F(upload_threads, a_finish_event_may_ask_for_the_next_file_and_try_its_own_again)
{
    const std::uint32_t first_try = queue("a");
    std::uint32_t second_try = 0;
    // Runs while the first try is ending. Asking for the next file must not bring that one back,
    // and the same path must be accepted as a new upload. Once it is read, exactly one request
    // goes out, with the second id.
    hook = [&](std::string_view, std::uint32_t)
    {
        uploads.next_file();
        second_try = uploads.upload("a", 0, peer.get(), 4);
    };
    EXPECT_EQ(accept(first_try, 0, 1), request(first_try));
    finish_reading();
    EXPECT_EQ(take_events(), "finish 0/9 3; ");
    EXPECT_EQ(peer->take_sent(), request(second_try));
}

} // namespace
