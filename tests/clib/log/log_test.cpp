#include "clib/log/log.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

namespace
{

using platform::log_priority;

TEST(log, lines_are_formatted_once_cut_and_written_whatever_the_switches_say)
{
    test::log_capture log;
    EXPECT_FALSE(clib::log::start_debug_log(false));
    EXPECT_EQ(clib::log::debug_mask(), 0xFBu);

    clib::log::print_error("code %d\n", 3);
    clib::log::print_warning("%s", "100%s");
    clib::log::print_log("%s", std::string(5000, 'x').c_str());
    clib::log::sprint_ex(nullptr);
    clib::log::sprint_ex("%d");

    const std::vector<test::log_capture::record> expected{{log_priority::error, "NDK_INFO", "code 3\n"},
                                                          {log_priority::warning, "NDK_INFO", "100%s"},
                                                          {log_priority::debug, "NDK_INFO", std::string(1023, 'x')},
                                                          {log_priority::debug, "NDK_INFO", "%d"}};
    EXPECT_EQ(log.take_records(), expected);
}

TEST(log, standard_error_gets_a_record_a_line)
{
    testing::internal::CaptureStderr();
    clib::log::print_log("bare");
    clib::log::print_warning("ended\n");
    clib::log::print_error("bad");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "D/NDK_INFO: bare\nW/NDK_INFO: ended\nE/NDK_INFO: bad\n");
}

} // namespace
