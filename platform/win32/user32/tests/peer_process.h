// A second process of the layer for the tests that cross processes: this test program
// started again with BUSPLAN_BROADCAST_PEER naming its role. Each role is a static object
// of its test file that runs before the tests' main when the variable names it, and ends
// the process; the test reads what the peer writes on its standard output line by line.
#pragma once

#include <windows.h>

#include <sys/wait.h>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <unistd.h>
#include <vector>

extern char** environ;

constexpr const char* kPeerRoleVariable = "BUSPLAN_BROADCAST_PEER";

// A peer started with its standard output on a pipe; killed if still running at the end.
class Peer {
public:
    Peer(const char* role, const std::string& names) {
        int out[2];
        if (pipe2(out, O_CLOEXEC) != 0) return;
        std::vector<std::string> settings = {std::string(kPeerRoleVariable) + "=" + role, "BUSPLAN_BROADCAST_NAMES=" + names};
        std::vector<char*> env;
        for (std::string& s : settings) env.push_back(s.data());
        for (char** e = environ; *e; ++e)
            if (std::strncmp(*e, "BUSPLAN_BROADCAST_", 18)) env.push_back(*e);
        env.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        char self[] = "/proc/self/exe";
        char* argv[] = {self, nullptr};
        if (posix_spawn(&pid_, self, &actions, nullptr, argv, env.data()) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        output_ = out[0];
    }
    ~Peer() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (output_ >= 0) close(output_);
    }
    // The next line the peer wrote; empty when none came within `timeout` milliseconds.
    std::string line(int timeout = 10000) {
        for (;;) {
            if (size_t end = pending_.find('\n'); end != std::string::npos) {
                std::string text = pending_.substr(0, end);
                pending_.erase(0, end + 1);
                return text;
            }
            pollfd p{output_, POLLIN, 0};
            if (poll(&p, 1, timeout) <= 0) return {};
            char buffer[512];
            const ssize_t n = read(output_, buffer, sizeof buffer);
            if (n <= 0) return {};
            pending_.append(buffer, size_t(n));
        }
    }
    // The peer's exit code once it ended by itself (-1 otherwise).
    int exitCode() {
        int status = 0;
        if (waitpid(pid_, &status, 0) != pid_) return -1;
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    bool started() const { return pid_ > 0; }

private:
    pid_t pid_ = -1;
    int output_ = -1;
    std::string pending_;
};

