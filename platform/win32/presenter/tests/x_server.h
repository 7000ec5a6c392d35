// A virtual X server (Xvfb) for one test suite: started on a free display number that
// the server picks itself, and stopped with the suite.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

class XServer {
public:
    // Starts Xvfb with one screen of this size; empty name() when it cannot start.
    XServer(int width, int height)
        : log_((getenv("TMPDIR") ? std::string(getenv("TMPDIR")) : std::string("/tmp")) + "/xvfb-" +
               std::to_string(getpid()) + "-" + std::to_string(++started()) + ".log") {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            std::string fd = std::to_string(fds[1]);
            std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
            // What the server says goes to a log of its own, told when a test cannot use it.
            int log = open(log_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (log >= 0) dup2(log, STDERR_FILENO);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
                   "-noreset", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        if (pid_ < 0) {
            close(fds[0]);
            return;
        }
        // The server writes its display number when it is ready, or closes the pipe failing.
        char buffer[16] = {};
        ssize_t n = read(fds[0], buffer, sizeof buffer - 1);
        close(fds[0]);
        if (n > 0) name_ = ":" + std::string(buffer, size_t(n - (buffer[n - 1] == '\n')));
    }
    ~XServer() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        unlink(log_.c_str());
    }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;
    const std::string& name() const { return name_; }
    // What the server has written so far.
    std::string log() const {
        std::ifstream in(log_);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    static int& started() {
        static int count = 0;
        return count;
    }

    std::string log_;
    pid_t pid_ = -1;
    std::string name_;
};
