#include "support/client.h"
#include "support/log_capture.h"

#include <gmock/gmock.h>

namespace
{

using namespace test;

TEST(gscript, scripts_run_bare_wrapped_and_scrambled_from_every_layer)
{
    client client;
    named_files packed;
    for (const std::string layer : {"pack", "read", "write"})
    {
        const std::string code = "from = '" + layer + "'";
        const named_files forms{{"bare", code},
                                {"wrapped", headed(file_kind::script, code)},
                                {"scrambled", headed_scrambled(file_kind::script, code)}};
        for (const auto& [form, content] : forms)
        {
            if (layer == "pack")
                packed.insert(packed.end(), {{"pack/" + form, content}, {"read/" + form, content}});
            else if (layer == "read")
                client.roots().ship("read/" + form, content), client.roots().ship("write/" + form, content);
            else
                client.roots().store("write/" + form, content);
        }
    }
    client.roots().pack(packed);
    client.run(R"(
        for _, layer in ipairs({"pack", "read", "write"}) do
            for _, form in ipairs({"bare", "wrapped", "scrambled"}) do
                from = nil
                expect_equal({gscript.run(layer .. "/" .. form), from}, {true, layer}, form)
            end
        end
    )");
}

TEST(gscript, only_a_whole_script_header_is_a_wrapper)
{
    client client;
    const std::string code = "ran = true";
    std::string longer_header = common_header(file_kind::script, code.size()) + "pad!" + code;
    longer_header[0] = 48;
    std::string header_beyond_the_end = headed(file_kind::script, code);
    header_beyond_the_end[1] = 0x7f;

    client.roots().ship("longer", longer_header);
    client.roots().ship("beyond", header_beyond_the_end);
    client.roots().ship("other kind", headed(file_kind::map, code));
    client.roots().ship("other size", headed(file_kind::script, code) + " ");
    client.roots().ship("header alone", headed(file_kind::script, ""));
    client.roots().ship("failing.sd", "\nerror('broken')");

    log_capture log;
    client.run(R"(
        expect_equal({gscript.run("missing"), gscript.run(""), gscript.run(nil)}, {false, false, false})
    )");
    EXPECT_EQ(log.take(), "");
    client.run(R"(
        for _, name in ipairs({"beyond", "other kind", "other size", "header alone", "failing.sd"}) do
            expect_equal({gscript.run(name), ran}, {false}, name)
        end
        expect(gscript.run("longer") and ran)
    )");
    EXPECT_THAT(log.take(), testing::HasSubstr("failing.sd:2: broken"));
}

TEST(gscript, listed_functions_are_called_from_the_next_pass_on)
{
    client{}.run(R"(
        local frames, creations = record("on_frame"), record("on_create")
        expect(gscript.add_script(7, "on_frame") and gscript.add_script(1.9, "on_create"))
        expect(gscript.add_script(0, nil) and gscript.remove_script(0, nil))
        expect_equal(gscript.set_engine_name_script(nil), false)
        expect_equal(#frames, 0)

        expect(gscript.create_script())
        expect_equal(creations, {{}})
        wait_until(function() return #frames == 2 end)
        expect(frames[2][1] > 0)

        gscript.remove_script(gscript.FUNCTION_UPDATE, "on_frame")
        wait_frames(1)
        local count = #frames
        wait_frames(2)
        expect_equal(#frames, count)
        expect_error("Error in add_script (arg 1), expected 'clib::SCRIPT_FUNCTION_TYPE' got 'string'",
                     gscript.add_script, "update", "on_frame")
    )");
}

} // namespace
