/*
 * Gathers assets, stored files, Lua definitions and launcher options, then runs the launcher on
 * them as a child process. Definitions and options take effect at the next start(), which joins
 * the collected Lua parts into one file and launches. finish() waits for the end and turns the
 * exit status and both output streams into at most one test failure. Events, signals and
 * screenshots pass through the exchange folder while the process runs.
 */
#include "support/game.h"

#include "support/locations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <sstream>

namespace test
{
namespace
{

constexpr std::string_view passed_line = "@test passed\n";
constexpr std::string_view jvm_notice = "Picked up JAVA_TOOL_OPTIONS: -Xcheck:jni\n";

// The text stops after an equals sign, so start() must put the quoted folder directly behind it.
// What report prints on success has to match passed_line, or each run counts as unfinished.
constexpr std::string_view harness_table = R"(
    harness = {report = function(failure)
        print(failure and "@test failed: " .. failure or "@test passed")
        sapp.quit()
    end}
    harness.folder = )";

bool holds_any(std::string_view text, std::initializer_list<std::string_view> pieces)
{
    return std::ranges::any_of(pieces, [&](std::string_view piece) { return text.find(piece) != text.npos; });
}

std::string without(std::string text, std::string_view piece)
{
    // Only the first match goes, and a text without the piece comes back unchanged.
    if (const std::size_t start = text.find(piece); start != text.npos)
        text.erase(start, piece.size());
    return text;
}

/// The JVM's report of a crash is long, and only its backtrace is of use here.
std::string backtrace_in(const std::string& crash_report)
{
    const std::size_t start = crash_report.find("Native frames:");
    // Without a blank line the length is npos minus start, which substr cuts to the end of the
    // report.
    return start == crash_report.npos ? "" : crash_report.substr(start, crash_report.find("\n\n", start) - start);
}

} // namespace

// The class declares the folders before arguments_ and settings_, so their paths exist when these
// lists are built.
game::game(int width, int height)
    : arguments_{build_path("fenra"),
                 assets_.path(),
                 "--data",
                 data_.path(),
                 "--headless",
                 "--size",
                 std::to_string(width) + "x" + std::to_string(height),
                 "--events",
                 exchange_.path("events")},
      // Tests run side by side, so the software rasterizer needs no threads of its own.
      settings_{"JAVA_TOOL_OPTIONS=-Xcheck:jni", "LP_NUM_THREADS=0", "FENRA_TEST=" + exchange_.path("test.lua")}
{
    write("platform/init.sd", "sapp.set_scene_size(sapp.get_screen_size())");
    write("logic/e.sd", run_the_test);
}

game& game::write(std::string_view name, std::string_view content)
{
    assets_.write(name, content);
    return *this;
}

game& game::remove(std::string_view name)
{
    std::filesystem::remove(assets_.path(name));
    return *this;
}

game& game::store(std::string_view name, std::string_view content)
{
    data_.write("Documents/" + hashed_name(name), content);
    return *this;
}

game& game::define(std::string_view name, std::string_view text)
{
    definitions_.append(name).append(" = " + lua_quoted(text) + "\n");
    return *this;
}

game& game::define(std::string_view name, double number)
{
    std::ostringstream line;
    // With 17 digits a double survives the way through text: 0.1 is written as
    // 0.10000000000000001, which reads back as the same value.
    line << name << " = " << std::setprecision(std::numeric_limits<double>::max_digits10) << number << '\n';
    definitions_ += line.str();
    return *this;
}

game& game::argument(std::string argument)
{
    arguments_.push_back(std::move(argument));
    return *this;
}

game& game::setting(std::string setting)
{
    settings_.push_back(std::move(setting));
    return *this;
}

game& game::allow_script_errors()
{
    script_errors_allowed_ = true;
    return *this;
}

void game::play(const lua_script& script)
{
    start(script);
    finish();
}

void game::start(const lua_script& script)
{
    // The event file is in place before the launcher can look for it, and send() appends to it
    // from then on.
    exchange_.write("events", "");
    exchange_.write("test.lua",
                    definitions_ + std::string{harness_table} + lua_quoted(exchange_.path()) + script.as_test());
    // emplace destroys the process object of an earlier run, so output() and log() speak of the
    // newest one.
    launcher_.emplace(arguments_, settings_);
}

void game::finish()
{
    const std::string fault = fault_of_run(launcher_->wait());
    if (!fault.empty())
        ADD_FAILURE() << fault << "\n--- output\n"
                      << output() << "--- log\n"
                      << log() << backtrace_in(data_.read("crash.log"));
}

// The first match wins, so a sanitizer report is named as the cause even when the status is
// nonzero as well. It needs a started launcher, because the optional is dereferenced.
std::string game::fault_of_run(int status) const
{
    if (holds_any(log(), {"Sanitizer", "runtime error:"}))
        return "a sanitizer made a report";
    if (status != 0)
        return "the launcher ended with status " + std::to_string(status);
    if (holds_any(output(), {"in native method", "WARNING: JNI", "Warning: Calling other JNI"}) ||
        holds_any(log(), {"Exception in thread"}))
        return "the JVM made a report";
    // The raw output is searched here, because output() cuts the passed line out.
    if (!holds_any(launcher_->output(), {passed_line}))
        return "the script did not run to its end";
    if (!script_errors_allowed_ && holds_any(log(), {"[DAT ERROR]", "[dat]"}))
        return "a script failed";
    return "";
}

void game::send(std::string_view lines) const
{
    // The temporary stream closes at the end of the statement, so the lines and the final newline
    // are flushed to the file at once.
    std::ofstream{exchange_.path("events"), std::ios::app} << std::string{lines} + '\n';
}

void game::signal(std::string_view name) const
{
    exchange_.write(std::string{name} + ".signal", "");
}

std::string game::output() const
{
    return without(launcher_->output(), passed_line);
}

std::string game::log() const
{
    return without(launcher_->errors(), jvm_notice);
}

picture game::screenshot(std::string_view name) const
{
    return read_png(exchange_.read(std::string{name} + ".png"));
}

} // namespace test
