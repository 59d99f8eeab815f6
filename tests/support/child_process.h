// A program that a test runs beside itself. It is killed if it outlives its scope, or the test.
#pragma once

#include "support/temp_folder.h"

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace test
{

class child_process
{
public:
    /// `settings` are "NAME=value" entries that go before the test's own environment.
    explicit child_process(std::vector<std::string> command, const std::vector<std::string>& settings = {});
    ~child_process();

    /// Its exit status, or 128 and the signal that ended it; nothing while it runs.
    std::optional<int> status();

    /// Waits for its end and gives its status. One that takes far too long is killed.
    int wait();

    /// Waits until its standard output holds `text`; false if it ends without.
    bool wait_for_output(std::string_view text);

    void write_input(std::string_view text) const;
    void send_signal(int signal) const;

    /// What it has written so far.
    std::string output() const { return files_.read("output"); }
    std::string errors() const { return files_.read("errors"); }

private:
    temp_folder files_;
    int input_ = -1;
    pid_t id_ = 0;
    std::optional<int> status_;
};

} // namespace test
