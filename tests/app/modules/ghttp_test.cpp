/*
 * Runs Lua HTTP requests against local servers and checks both ends: the events and responses the
 * script gets, and the queries the server received. Each test first gives the server its answers
 * by path, then runs a script in the client, whose expect functions check the Lua side. Afterwards
 * it reads server.queries() or server.count() for what was really sent. Requests run either
 * blocking, through sync_request, or in the background, through asyc_request with a finish event.
 */
#include "support/client.h"
#include "support/formats/compressed.h"
#include "support/http_server.h"
#include "support/log_capture.h"
#include "support/tls_server.h"

#include <gmock/gmock.h>

namespace
{

using test::http_answer;
using testing::HasSubstr;
using testing::Not;

// The server is declared before the client, so its URL is ready for the constructor's script and
// it outlives the client.
class ghttp : public testing::Test
{
protected:
    ghttp()
    {
        // request_for takes a path on the test server or, if the text contains "://", a full URL.
        // fetch installs a fresh recorder under the same global name each time, so an earlier
        // transfer's event can't be taken for the new one.
        client.run("base = '" + server.url() + "'" + R"(
            function request_for(path, method)
                local request = ghttp.create_request()
                request:set_url(path:find("://") and path or base .. path)
                request:set_method(method)
                return request
            end

            -- Runs a request to its end, and gives the finish event.
            function fetch(request)
                local ends = record("on_fetched")
                request:set_call_back_finish("on_fetched")
                expect(request:asyc_request())
                return wait_until(function() return ends[1] end)[1]
            end
        )");
    }

    test::http_server server;
    test::client client;
};

TEST_F(ghttp, a_request_reports_its_status_headers_body_and_end)
{
    // The explicit length 10 keeps the zero byte inside the body. get_text() ends there and gives
    // "hello", while the download size still counts all 10 bytes.
    server.on("/page", {http_answer(std::string{"hello\0more", 10}, "404 Not Found",
                                    "content-type:  text/plain\r\nsid: s1\r\nNo: \r\n")});
    // Status text and header values keep their line end, so an empty header arrives as "\r\n". The
    // later sync_request reports its code through the same callback, which makes two, but sends no
    // finish event. The buffer must stay readable after both the request and the response have
    // been released.
    client.run(R"(
        local codes, headers, pieces = record("on_code"), record("on_attr"), record("on_body")
        local request = request_for("/page")
        request:set_call_back("on_code", "on_attr", "on_body", nil)
        request:set_extend(2.5)
        local finish = fetch(request)

        expect_equal({#codes, codes[1][1].code, codes[1][1].strcode, codes[1][1].extend}, {1, 404, "Not Found\r\n", 2.5})
        expect_equal({#headers, headers[3][1].key, headers[3][1].value, headers[5][1].value}, {5, "content-type", "text/plain\r\n", "\r\n"})
        expect(swig_equals(pieces[1][1].request, request))
        expect_equal({finish.code, finish.down_size, finish.content_type}, {0, 10, "text/plain\r\n"})
        expect_equal(ghttp.get_response_sid(), "s1\r\n")

        -- The response and its buffer outlive the request and its next transfer.
        local response, buffer = finish.response, ghttp.get_sbuff(finish.response)
        local ends = record("on_fetched")
        expect(request:sync_request())
        expect_equal({#codes, #ends}, {2, 0})
        request:__gc()
        expect_equal({response:get_text(), response:get_down_size()}, {"hello", 10})
        response:__gc()
        expect_equal(buffer:sread_char(), "h")
    )");
}

TEST_F(ghttp, the_server_gets_the_method_the_body_and_clean_headers)
{
    // A HEAD answer has no body, whatever length it names. The client must neither wait for these
    // bytes nor set memory aside for them.
    server.on("/head", {"HTTP/1.1 200 OK\r\nContent-Length: 999999999999\r\n\r\n"});
    // The short 0x4100 is stored as the bytes 00 41, so the body is "a=1&" followed by "\0A".
    // Method names count only in lower case: after set_method("POST") the same request goes out as
    // a GET without a body. The last request takes its method from another request's get_method(),
    // so set_method accepts that object as well as text.
    client.run(R"(
        ghttp.set_response_gid("g7\r\n")
        ghttp.set_response_xid("x", "ignored")
        local request, buffer = request_for("/post", "post"), gbuff.create()
        buffer:swrite_short(0x4100)
        expect(request:set_send_body("a=1&") and request:set_send_data(buffer) and not request:set_send_body(nil))
        request:set_attr("Token", "old")
        request:set_attr("Token", "new")
        request:set_attr("Cache-Control", "max-age=0")
        request:set_attr("Evil", "x\r\nInjected: 1")
        expect(request:sync_request())

        request:set_method("POST")
        request:set_default_attr(false)
        expect_equal({request:del_attr("Token"), request:del_attr("Token"), request:get_attr("Token")}, {true, false})
        expect(request:sync_request())

        expect(request_for("/empty", "post"):sync_request())
        local finish = fetch(request_for("/head", request_for("", "head"):get_method()))
        expect_equal({finish.code, finish.response:get_text()}, {0, ""})
    )");

    const std::vector<test::http_query> asked = server.queries();
    ASSERT_EQ(asked.size(), 4u);
    EXPECT_EQ(asked[0].method + asked[0].body, (std::string{"POSTa=1&\0A", 10}));
    // The line end in the gid is removed before sending; left in, it would end the header block
    // early. Setting Token twice leaves just the new value.
    EXPECT_THAT(
        asked[0].headers,
        HasSubstr(
            "gid: g7\r\nUA: morvanefenra\r\nConnection: Keep-Alive\r\nToken: new\r\nCache-Control: max-age=0\r\n"));
    // A header value with a line break in it must not reach the server as a header of its own.
    EXPECT_THAT(asked[0].headers, Not(HasSubstr("Injected")));
    EXPECT_EQ(asked[1].method + asked[1].body, "GET");
    EXPECT_THAT(asked[1].headers, Not(HasSubstr("gid")));
    EXPECT_THAT(asked[2].headers, HasSubstr("Content-Length: 0\r\n"));
    EXPECT_EQ(asked[3].method, "HEAD");
}

TEST_F(ghttp, header_names_match_in_any_case)
{
    server.on("/lower", {"HTTP/1.1 200 OK\r\ncontent-length: 0\r\nCONTENT-TYPE: a/b\r\n\r\n"});
    // The script's "ua" and "cache-CONTROL" must replace the default headers despite the different
    // case, not go out beside them.
    client.run(R"(
        local request = request_for("/lower")
        request:set_attr("ua", "mine")
        request:set_attr("cache-CONTROL", "max-age=1")
        local finish = fetch(request)
        expect_equal({finish.response:get_text(), finish.content_type}, {"", "a/b\r\n"})
    )");
    const std::string headers = server.queries().at(0).headers;
    EXPECT_THAT(headers, HasSubstr("ua: mine\r\ncache-CONTROL: max-age=1\r\n"));
    EXPECT_THAT(headers, Not(HasSubstr("morvanefenra")));
    EXPECT_THAT(headers, Not(HasSubstr("no-cache")));
}

TEST_F(ghttp, redirects_are_bounded_and_take_no_secret_to_another_host)
{
    test::http_server elsewhere;
    elsewhere.serve("/end", "arrived");
    const auto redirect = [](const char* status, const std::string& target)
    { return http_answer("moved", status, "Location: " + target + "\r\n"); };
    // A 307 repeats the POST with its body, so /next receives "form". The 302 after it changes the
    // request to a GET, and at the other server both the Token header and the sid must be gone.
    server.on("/start", {redirect("307 Again", "/next")}).on("/next", {redirect("302 Found", elsewhere.url("/end"))});
    server.on("/loop", {redirect("301 Moved", "/loop")}).on("/file", {redirect("302 Found", "file:///etc/passwd")});
    client.run(R"(
        ghttp.set_response_sid("secret")
        local request = request_for("/start", "post")
        request:set_attr("Token", "secret")
        request:set_send_body("form")
        expect_equal(fetch(request).response:get_text(), "arrived")

        expect_equal(fetch(request_for("/loop")).code, 47)
        expect_equal({fetch(request_for("/file")).code, fetch(request_for("file:///etc/passwd")).code}, {1, 1})
        expect(not request_for("/file"):sync_request())
    )");

    const test::http_query second = server.queries().at(1);
    EXPECT_EQ(second.method + second.path + second.body, "POST/nextform");
    EXPECT_THAT(second.headers, HasSubstr("sid: secret"));
    EXPECT_EQ(elsewhere.queries().at(0).method, "GET");
    EXPECT_THAT(elsewhere.queries().at(0).headers, Not(HasSubstr("secret")));
    // The first request and 20 followed redirects make 21; then the transfer ends with code 47.
    EXPECT_EQ(server.count("/loop"), 21);
}

TEST_F(ghttp, only_a_cut_body_is_tried_again_and_an_unknown_certificate_is_refused)
{
    // Promises 9 bytes but sends 4, so the client can tell that the body was cut.
    const std::string cut = "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhalf";
    // The last answer in a list repeats, so /broken is cut on each try, while /mended is whole on
    // the third.
    server.on("/mended", {cut, cut, http_answer("whole")}).on("/broken", {cut}).on("/silent", {""});
    const test::tls_server impostor;
    client.run("impostor = 'https://127.0.0.1:" + impostor.port() + "/'" + R"(
        expect_equal(fetch(request_for("/mended")).response:get_text(), "whole")
        local broken = request_for("/broken")
        expect_equal({fetch(broken).code, fetch(broken).code, fetch(request_for("/silent")).code}, {18, 18, 52})
        expect_equal(fetch(request_for(impostor)).code, 60)
    )");
    // Two fetches of /broken with three tries each make 6. /silent sends nothing at all and is
    // asked once.
    EXPECT_EQ(std::pair(server.count("/broken"), server.count("/silent")), std::pair(6, 1));
}

TEST_F(ghttp, a_body_marked_as_compressed_arrives_as_it_was_sent_and_is_fetched_once)
{
    // The body must arrive still packed. get_text() ends at a zero byte, so the script compares
    // with the packed bytes up to the first one, and down_size with the full packed length.
    const std::string packed = test::zlib("inflated text");
    server.on("/sized", {http_answer(packed, "200 OK", "Content-Compress: gzip,13\r\n")});
    server.on("/damaged", {http_answer("not deflated", "200 OK", "ce: gzip\r\n")});
    client.run("packed, sent = " + test::lua_quoted(packed.substr(0, packed.find('\0'))) + ", " +
               std::to_string(packed.size()) + R"(
        local sized = fetch(request_for("/sized"))
        expect_equal({sized.code, sized.down_size, sized.response:get_text()}, {0, sent, packed})
        local damaged = fetch(request_for("/damaged"))
        expect_equal({damaged.code, damaged.response:get_text()}, {0, "not deflated"})
        expect(request_for("/sized"):sync_request() and request_for("/damaged"):sync_request())
    )");
    // One fetch and one sync_request per path make 2. A third query would mean that the client had
    // tried again because of the compression header.
    EXPECT_EQ(std::pair(server.count("/sized"), server.count("/damaged")), std::pair(2, 2));
}

TEST_F(ghttp, ten_run_at_a_time_and_the_rest_wait_by_priority)
{
    // Never answers, so the ten requests sent here keep all ten places taken until one is
    // terminated.
    const test::listener deaf;
    // A request that is already running refuses a second start of either kind. The five others
    // have no Lua reference left when collectgarbage() runs, so the queue itself must keep them
    // alive. Ending one stuck request frees a single place, which makes the rest run one after
    // another: priority 9 (index 3), the two with 5 in the order they were queued (1, 4), then -1
    // (2). The one with 99 was terminated while waiting and sends no event.
    client.run("deaf = 'http://127.0.0.1:" + deaf.port() + "/'" + R"(
        local stuck, order = {}, {}
        for index = 1, 10 do
            stuck[index] = request_for(deaf)
            expect(stuck[index]:asyc_request() and not stuck[index]:asyc_request() and not stuck[index]:sync_request())
        end
        function on_end(event) order[#order + 1] = event.extend end
        for index, priority in ipairs({5, -1, 9, 5, 99}) do
            local request = request_for("/")
            request:set_priority(priority)
            request:set_extend(index)
            request:set_call_back_finish("on_end")
            request:asyc_request()
            if priority == 99 then request:terminate() end
        end
        collectgarbage()
        wait_frames(5)
        expect_equal(order, {})

        stuck[1]:terminate()
        wait_until(function() return #order == 4 end)
        expect_equal(order, {3, 1, 4, 2})
    )");
}

TEST_F(ghttp, callbacks_may_end_drop_and_start_requests)
{
    server.serve("/", "body");
    // on_code ends and releases its own request and then runs another one inside the callback, so
    // the client must not touch the first request's Lua object afterwards. No later callback may
    // follow, which the empty record of "never" proves. In the second part on_end restarts its own
    // request twice, and the response of the finished round must still read "body" after the
    // restart.
    client.run(R"(
        local later = record("never")
        function on_code(event)
            event.request:terminate()
            event.request:__gc()
            nested = request_for("/"):sync_request()
        end
        for _, start in ipairs({"sync_request", "asyc_request"}) do
            local request = request_for("/")
            request:set_call_back("on_code", "never", "never", "never")
            nested = nil
            expect_equal(request[start](request), start == "asyc_request")
            request:__gc()
            wait_until(function() return nested end)
        end

        local rounds, again = 0, request_for("/")
        function on_end(event)
            rounds = rounds + 1
            expect(rounds == 3 or event.request:asyc_request())
            expect_equal(event.response:get_text(), "body")
        end
        again:set_call_back_finish("on_end")
        again:asyc_request()
        wait_until(function() return rounds == 3 end)
        expect_equal(later, {})
    )");
}

TEST_F(ghttp, texts_are_escaped_and_wrong_arguments_named)
{
    // Starts capturing before the script runs, because the failed get_sbuff call shows itself only
    // by this log line and by returning no result.
    test::log_capture log;
    // Decoding leaves "+" as it is instead of making it a space. A nil text adds nothing to the
    // table, so two entries are expected from three calls.
    client.run(R"(
        expect_equal({ghttp.url_encode("a b&~"), ghttp.url_decode("a%20b+"), ghttp.url_encode(nil)}, {"a%20b%26~", "a b+"})
        expect_error("Error in url_encode (arg 1), expected 'char *' got 'table'", ghttp.url_encode, {})
        local request = ghttp.create_request(1, 2)
        expect_equal({swig_type(request:get_method()), select("#", ghttp.get_sbuff(request))}, {"http_request_mode *", 0})
        expect(select(2, pcall(request.set_method, request, true)):find("^Wrong arguments for overloaded function"))
    )");
    EXPECT_EQ(log.take(), "convert to phttp_response error ");
}

} // namespace
