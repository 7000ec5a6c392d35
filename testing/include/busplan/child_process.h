// A program the tests start as a process of its own, with its standard output (and, when
// asked, its standard input) on pipes: every wait for one of its lines has a time limit,
// and a process still running when the object goes is killed.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

namespace busplan {

class ChildProcess {
public:
    // `arguments` begins with the program's path; `environment` is the whole environment
    // of the child ("NAME=value" each).
    ChildProcess(std::vector<std::string> arguments, std::vector<std::string> environment, bool withInput = false)
    {
        int out[2], in[2] = {-1, -1};
        if (pipe2(out, O_CLOEXEC) != 0) return;
        if (withInput && pipe2(in, O_CLOEXEC) != 0) {
            close(out[0]);
            close(out[1]);
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        if (withInput) posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
        std::vector<char*> argv, env;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        for (std::string& setting : environment) env.push_back(setting.data());
        env.push_back(nullptr);
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), env.data()) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        output_ = out[0];
        if (withInput) {
            close(in[0]);
            input_ = in[1];
        }
    }
    ~ChildProcess()
    {
        if (input_ >= 0) close(input_);
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (output_ >= 0) close(output_);
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // This process's environment as a list, less the settings whose names begin with
    // `leaveOut` (when given), to be handed on with settings of the test's own.
    static std::vector<std::string> inheritedEnvironment(const std::string& leaveOut = {})
    {
        std::vector<std::string> settings;
        for (char** setting = environ; *setting; ++setting)
            if (leaveOut.empty() || std::string(*setting).rfind(leaveOut, 0) != 0) settings.push_back(*setting);
        return settings;
    }

    bool started() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }

    // The next line the program wrote; empty when none came within `timeoutMs`.
    std::string line(int timeoutMs)
    {
        for (;;) {
            if (size_t end = pending_.find('\n'); end != std::string::npos) {
                std::string text = pending_.substr(0, end);
                pending_.erase(0, end + 1);
                return text;
            }
            pollfd p{output_, POLLIN, 0};
            if (poll(&p, 1, timeoutMs) <= 0) return {};
            char buffer[4096];
            const ssize_t n = ::read(output_, buffer, sizeof buffer);
            if (n <= 0) return {};
            pending_.append(buffer, size_t(n));
        }
    }

    // Writes `text` to the program's standard input; false when it could not all go.
    bool write(const std::string& text)
    {
        return input_ >= 0 && ::write(input_, text.data(), text.size()) == ssize_t(text.size());
    }

    // Waits for the program's end: its exit code, or -1 when it was killed by a signal.
    int exitCode()
    {
        int status = 0;
        if (pid_ <= 0 || waitpid(pid_, &status, 0) != pid_) return -1;
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid_ = -1;
    int input_ = -1, output_ = -1;
    std::string pending_;
};

} // namespace busplan
