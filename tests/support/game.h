// A game folder, played by the real launcher without a window: the real library, GL and JVM.
//
//     test::game game;
//     game.write("ui/panel.sui", bytes);
//     game.play(R"(
//         local keys = record("on_back")
//         sapp.set_app_script_function_ex(nil, "on_back", nil)
//         send("key back")
//         expect_equal(#keys, 1)
//         screenshot("after")
//     )");
//     EXPECT_EQ(game.screenshot("after").at(0, 0), ...);
//
// prelude.lua has what the Lua text can use. A run fails the test unless the text ran to its end, the launcher's status
// is 0, and neither a sanitizer, the JVM's JNI checks nor a script reported anything. For a test that needs no JVM and
// no launcher events, client.h starts faster.
#pragma once

#include "support/child_process.h"
#include "support/formats/files.h"
#include "support/lua_script.h"
#include "support/screen.h"

namespace test
{

class game
{
public:
    /// What "logic/e.sd" holds at first. A start script of the test's own must end with it.
    static constexpr const char* run_the_test = " dofile(os.getenv('FENRA_TEST')) ";

    /// "platform/init.sd" at first makes the scene as large as the screen.
    explicit game(int width = 320, int height = 240);

    /// Add an asset, or replace or remove one.
    game& write(std::string_view name, std::string_view content);
    game& remove(std::string_view name);

    /// Ships a resource pack.
    game& pack(const named_files& entries) { return write("d.jpg", resource_pack(entries)); }

    /// Puts a file into the write root, as an update would have.
    game& store(std::string_view name, std::string_view content);

    /// Sets a Lua global for the test's text.
    game& define(std::string_view name, std::string_view text);
    game& define(std::string_view name, double number);

    /// A further launcher argument, and a "NAME=value" for its environment.
    game& argument(std::string argument);
    game& setting(std::string setting);

    /// For tests of failing scripts: their errors in the log no longer fail the test.
    game& allow_script_errors();

    /// Starts the game, runs `script` once the start script is reached, and quits. The data path is kept, so a second
    /// call is a later start.
    void play(const lua_script& script);

    /// `play` in two halves, for a test that acts while the game runs.
    void start(const lua_script& script);
    void finish();

    /// While it runs: send event lines, let the script's `wait_for_signal(name)` go on, wait for what it prints.
    void send(std::string_view lines) const;
    void signal(std::string_view name) const;
    bool wait_for_output(std::string_view text) { return launcher_->wait_for_output(text); }

    /// The last run's standard output, and its standard error: the log and the Java side's requests.
    std::string output() const;
    std::string log() const;

    /// What the script's `screenshot(name)` saved.
    picture screenshot(std::string_view name) const;

    /// What the write root holds under a logical name; empty when it is missing.
    std::string stored(std::string_view name) const { return data_.read("Documents/" + hashed_name(name)); }

    const temp_folder& assets() const { return assets_; }
    const temp_folder& data() const { return data_; }

private:
    /// Empty when the run went well.
    std::string fault_of_run(int status) const;

    temp_folder assets_;
    temp_folder data_;
    temp_folder exchange_;
    std::string definitions_;
    std::vector<std::string> arguments_;
    std::vector<std::string> settings_;
    bool script_errors_allowed_ = false;
    std::optional<child_process> launcher_;
};

} // namespace test
