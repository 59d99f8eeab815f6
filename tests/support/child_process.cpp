/*
 * Starts a command with its standard input on a socket and its output and errors going to two
 * temporary files, then follows it by polling. status() collects the exit code with waitpid and
 * keeps it in status_; wait(), wait_for_output() and the destructor learn of the end through it.
 * send_signal() checks the same field, so an id that has been collected gets no signal.
 */
#include "support/child_process.h"

#include "support/wait.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <system_error>

namespace test
{
namespace
{

constexpr int signal_status_base = 128;
constexpr int cannot_run_status = 127;

/// Shorter than CTest's limit, so that a hang is reported together with the program's output.
constexpr std::chrono::seconds patience{150};

} // namespace

child_process::child_process(std::vector<std::string> command, const std::vector<std::string>& settings)
{
    // With {"A=1"} and {"prog"}, the child runs /usr/bin/env A=1 prog.
    command.insert(command.begin(), settings.begin(), settings.end());
    command.insert(command.begin(), "/usr/bin/env");
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    // The pointers lead into the strings of `command`, which must not change from here to execv.
    for (std::string& argument : command)
        arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    const std::string output_path = files_.write("output", "");
    const std::string errors_path = files_.write("errors", "");
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        throw std::system_error{errno, std::generic_category(), "cannot start a process"};
    id_ = fork();
    if (id_ < 0)
        throw std::system_error{errno, std::generic_category(), "cannot start a process"};
    if (id_ == 0)
    {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(ends[1], STDIN_FILENO);
        dup2(open(output_path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC), STDOUT_FILENO);
        dup2(open(errors_path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC), STDERR_FILENO);
        execv(arguments[0], arguments.data());
        // _exit skips the exit handlers and the stdio buffers that fork copied from the test.
        _exit(cannot_run_status);
    }
    close(ends[1]);
    input_ = ends[0];
}

child_process::~child_process()
{
    if (!status())
    {
        send_signal(SIGKILL);
        wait();
    }
    close(input_);
}

std::optional<int> child_process::status()
{
    // waitpid gives 0 while the child runs. An end by SIGKILL, which is 9, gives 137.
    if (int raw = 0; !status_ && waitpid(id_, &raw, WNOHANG) == id_)
        status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : signal_status_base + WTERMSIG(raw);
    return status_;
}

int child_process::wait()
{
    while (!eventually([&] { return status().has_value(); }, patience))
        send_signal(SIGKILL);
    return *status_;
}

bool child_process::wait_for_output(std::string_view text)
{
    const auto has_text = [&] { return output().find(text) != std::string::npos; };
    eventually([&] { return status() || has_text(); }, patience);
    // Looks once more, since the text may have come just before the end.
    return has_text();
}

void child_process::write_input(std::string_view text) const
{
    // Without MSG_NOSIGNAL, writing to a program that has ended would raise SIGPIPE in the test.
    send(input_, text.data(), text.size(), MSG_NOSIGNAL);
}

void child_process::send_signal(int signal) const
{
    if (!status_)
        kill(id_, signal);
}

} // namespace test
