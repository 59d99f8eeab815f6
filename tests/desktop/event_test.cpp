/*
 * Checks the text commands that script a desktop session, first line by line and then as a stream
 * that is still being written. A tick opens a frame interval, and next hands out events until a
 * wait or the end of the available text stops it. Bad lines give no event when parsed alone but
 * throw when they come from a file.
 */
#include "desktop/event_file.h"
#include "desktop/failure.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

namespace
{

using desktop::event;
using desktop::touch_phase;
using enum event::kind;

TEST(event, lines_are_read_strictly)
{
    const std::pair<const char*, event> good[] = {
        {"touch down 0 1 2", {touch, 0, touch_phase::down, 1, 2}},
        {"touch  cancel 3 -1.5 2e2 ", {touch, 3, touch_phase::cancel, -1.5f, 200}},
        {"text  two words 中 ", {.what = text, .text = " two words 中 "}},
        {"enter", {.what = text, .text = "\n"}},
        {"keyboard show 120", {keyboard_show, 120}},
        {"network -1", {network, -1}}};
    for (const auto& [line, expected] : good)
        EXPECT_EQ(desktop::parse_event(line), expected) << line;

    for (const char* line :
         {"jump", "key", "key home", "quit now", "touch down 0 1", "touch press 0 1 2", "touch up -1 1 2",
          "touch up 0 nan 2", "touch up 0 1 2x", "keyboard show", "network 2", "wait -1", "wait 99999999999"})
        EXPECT_EQ(desktop::parse_event(line), std::nullopt) << line;
}

/// What the file delivers in one frame interval.
std::vector<event::kind> interval(desktop::event_file& file)
{
    std::vector<event::kind> kinds;
    for (file.tick(); const auto next = file.next();)
        kinds.push_back(next->what);
    return kinds;
}

TEST(event, complete_lines_are_delivered_up_to_a_wait_and_the_end_of_a_file_is_not_final)
{
    const test::temp_folder folder;
    // A pipe whose writer comes and goes must behave like a growing file.
    ASSERT_EQ(mkfifo(folder.path("pipe").c_str(), 0600), 0);
    for (const std::string& path : {folder.write("file", ""), folder.path("pipe")})
    {
        desktop::event_file file{path};
        EXPECT_EQ(interval(file), std::vector<event::kind>{});

        // The blank line, the carriage return and wait 0 have no effect, so both keys arrive
        // together. wait 2 then leaves one interval empty before background. "fore" has no line
        // end yet and is held until the rest arrives.
        std::ofstream{path, std::ios::app} << "key back\r\n\nwait 0\nkey menu\nwait 2\nbackground\nfore";
        EXPECT_EQ(interval(file), (std::vector{back_key, menu_key}));
        EXPECT_EQ(interval(file), std::vector<event::kind>{});
        EXPECT_EQ(interval(file), std::vector{background});

        std::ofstream{path, std::ios::app} << "ground\n";
        EXPECT_EQ(interval(file), std::vector{foreground});

        std::ofstream{path, std::ios::app} << "nonsense\n";
        EXPECT_THROW(interval(file), desktop::usage_error);
    }
}

} // namespace
