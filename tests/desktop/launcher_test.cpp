/*
 * Runs the built launcher as a child process and judges it by exit status, output and error text.
 * The fixture writes a small game that prints its screen size at start, a word for the back key,
 * and a frame count when its Lua state is closed. That last line shows that the teardown ran.
 * Tests wait for known output before they send the next input or signal, because the child runs at
 * its own pace.
 */
#include "support/child_process.h"
#include "support/locations.h"

#include <gmock/gmock.h>

#include <csignal>

namespace
{

using test::child_process;
using testing::HasSubstr;
using testing::MatchesRegex;
using words = std::vector<std::string>;

class launcher : public testing::Test
{
protected:
    launcher()
    {
        // Being a global, farewell lives until the state is closed, so its finaliser prints at
        // teardown with the final frame count.
        folder.write("game/platform/init.sd", R"(
            frames = 0
            function on_frame() frames = frames + 1 end
            function on_back() print("back") end
            gscript.set_engine_name_script("appclient_script")
            gscript.add_script(gscript.FUNCTION_UPDATE, "on_frame")
            sapp.set_app_script_function_ex(nil, "on_back", nil)

            farewell = newproxy(true)
            getmetatable(farewell).__gc = function() print("torn down after " .. frames) end
            print(sapp.get_screen_size())
        )");
    }

    /// The launcher's command for the game, with the data folder beside it.
    words command(const words& options) const
    {
        // Options come last, so a test can add a flag, a second positional argument or another
        // --data.
        words all{test::build_path("fenra"), folder.path("game"), "--data", folder.path("data")};
        all.insert(all.end(), options.begin(), options.end());
        return all;
    }

    test::temp_folder folder;
};

TEST_F(launcher, bad_arguments_give_one_line_and_status_2)
{
    const std::string program = test::build_path("fenra");
    // The cases cover a missing or second game, an unknown option, malformed values, an event file
    // that does not exist, a data folder below a regular file, and one that is the game folder
    // itself.
    for (const words& arguments : {words{program},
                                   {program, folder.path("missing")},
                                   command({"--fast"}),
                                   command({"second game"}),
                                   command({"--size"}),
                                   command({"--size", "640"}),
                                   command({"--size", "0x480"}),
                                   command({"--frames", "-1"}),
                                   command({"--events", folder.path("missing")}),
                                   command({"--data", folder.path("game/platform/init.sd/below")}),
                                   command({"--data", folder.path("game/")})})
    {
        child_process run{arguments};
        EXPECT_EQ(run.wait(), 2) << arguments.back();
        // The pattern has to match the whole error output, so a second line would fail.
        EXPECT_THAT(run.errors(), MatchesRegex("fenra: [^\n]+\n"));
    }

    child_process help{{program, "--help"}};
    EXPECT_EQ(help.wait(), 0);
    EXPECT_THAT(help.output(), HasSubstr("--events FILE"));
}

TEST_F(launcher, without_a_display_or_a_jvm_the_status_is_1)
{
    // Both variables are set so that neither X11 nor Wayland can be reached from the environment
    // of the test run.
    child_process no_display{command({}), {"DISPLAY=", "WAYLAND_DISPLAY=none"}};
    EXPECT_EQ(no_display.wait(), 1);
    EXPECT_THAT(no_display.errors(), HasSubstr("fenra: no display"));

    // Headless gets past the display check. The Java VM reads this variable itself and refuses to
    // start with an unknown option.
    child_process no_jvm{command({"--headless"}), {"JAVA_TOOL_OPTIONS=-Xnonsense"}};
    EXPECT_EQ(no_jvm.wait(), 1);
    EXPECT_THAT(no_jvm.errors(), HasSubstr("fenra: no Java VM"));
}

TEST_F(launcher, it_runs_the_given_frames_and_keeps_a_games_data_under_the_data_home)
{
    // No --data is given, so the folder comes from XDG_DATA_HOME. Its name is not ASCII while the
    // locale is C, so paths must not depend on the locale.
    child_process run{{test::build_path("fenra"), folder.path("game"), "--headless", "--unpaced", "--frames", "7"},
                      {"XDG_DATA_HOME=" + folder.path("家"), "LC_ALL=C"}};
    EXPECT_EQ(run.wait(), 0);
    // The finaliser reports 7, so on_frame ran once for each requested frame.
    EXPECT_EQ(run.output(), "960\t640\ntorn down after 7\n");
    EXPECT_EQ(run.errors(), "");

    // Takes the first entry under the program's folder, so the test need not know how the game's
    // own folder is named.
    const std::filesystem::path data = *std::filesystem::directory_iterator{folder.path("家/fenra")};
    for (const char* name : {"Documents", "tmp", "platform/init.sd"})
        EXPECT_TRUE(exists(data / name)) << name;
}

TEST_F(launcher, every_way_of_ending_runs_the_teardown)
{
    // A line after quit is not parsed, or the first case would end with status 2. The second case
    // quits while in the background, and the null entry stands for a signal.
    const std::pair<const char*, int> endings[] = {
        {"quit\nnever read\n", 0}, {"background\nwait 2\nquit\n", 0}, {"nonsense\n", 2}, {nullptr, 0}};
    for (const auto& [lines, status] : endings)
    {
        child_process run{command({"--headless", "--size", "30x20", "--events", "-"})};
        run.write_input("key back\n");
        // The answer to the back key proves that the game is running before it is told to end.
        ASSERT_TRUE(run.wait_for_output("30\t20\nback\n")) << run.errors();
        if (lines)
            run.write_input(lines);
        else
            run.send_signal(SIGTERM);
        EXPECT_EQ(run.wait(), status) << run.errors();
        EXPECT_THAT(run.output(), HasSubstr("torn down"));
    }
}

TEST_F(launcher, a_window_takes_a_real_mouse_and_real_keys)
{
    folder.write("game/logic/e.sd", R"(
        function on_touch(event) print(event.type, event[1].cur_x, event[1].cur_y) end
        smanager.smanager_get_instance():set_event_script("on_touch", "on_touch", nil, "on_touch")
        print("started")
    )");
    // The server picks a free display number and writes it to its standard output, where the next
    // lines read it.
    child_process server{{"Xvfb", "-displayfd", "1", "-screen", "0", "320x240x24", "-nolisten", "tcp"}};
    ASSERT_TRUE(server.wait_for_output("\n")) << server.errors();
    const words display{"DISPLAY=:" + std::to_string(std::stoi(server.output())), "SDL_VIDEODRIVER=x11"};

    child_process run{command({"--size", "320x240", "--events", "-"}), display};
    ASSERT_TRUE(run.wait_for_output("started\n")) << run.errors();
    // The back key follows the lost context by two intervals, so its answer shows that the game
    // went on running afterwards.
    run.write_input("lose-context\nwait 2\nkey back\n");
    ASSERT_TRUE(run.wait_for_output("back\n")) << run.errors();

    // The right button and Escape both act as the back key, while the left button makes a touch.
    // Positions arrive unchanged, because the window is as large as the screen.
    const std::pair<words, const char*> steps[] = {
        {{"xdotool", "mousemove", "10", "20", "click", "3", "mousedown", "1"}, "back\nbegin\t10\t20\n"},
        {{"xdotool", "mousemove", "30", "40"}, "move\t30\t40\n"},
        {{"xdotool", "mouseup", "1", "key", "Escape"}, "end\t30\t40\nback\n"}};
    for (const auto& [input, output] : steps)
    {
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ((child_process{input, display}.wait()), 0);
        ASSERT_TRUE(run.wait_for_output(output)) << run.output();
    }

    run.write_input("quit\n");
    EXPECT_EQ(run.wait(), 0) << run.errors();
    server.send_signal(SIGTERM);
    server.wait();
}

TEST_F(launcher, the_library_exports_nothing_but_its_jni_entries)
{
    child_process symbols{{"nm", "--dynamic", "--defined-only", "--just-symbols", test::build_path("libfenra.so")}};
    ASSERT_EQ(symbols.wait(), 0);
    // The whole symbol list has to match, so one further export fails the test, as does an empty
    // list.
    EXPECT_THAT(symbols.output(), MatchesRegex("((JNI_OnLoad|Java_com_morvane_fenra_[A-Za-z_]+)\n)+"));
}

} // namespace
