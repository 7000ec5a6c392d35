// A virtual X server (Xvfb) for one test process, which nothing else can take, damage or end:
// - it picks a free display number itself and tells it through a pipe (-displayfd), so
//   no two servers are ever started on one number;
// - it listens only on an abstract socket (-nolisten unix): the kernel binds that name to
//   this server alone and frees it when the server goes. A socket file in /tmp/.X11-unix
//   is removed by the next server that tries its number (the transport unlinks before it
//   binds) and by any server of that number stopping, so another run's servers could take
//   it away; no lock file is written either (-displayfd makes none);
// - it runs in a process group of its own, so a signal to the test's group does not reach
//   it; its owner ends it (SIGTERM, then waits for it), and the kernel ends it should the
//   test process die first, so no server outlives its test;
// - what it says goes to a log of its own in the temporary folder, told when a test
//   cannot use it.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

class XServer {
public:
    // Starts Xvfb with one screen of this size and the extensions named in `disabled` left
    // out; empty name() when it cannot start.
    XServer(int width, int height, const std::vector<std::string>& disabled = {}) : log_(logPath()) {
        const std::string program = findProgram("Xvfb");
        if (program.empty()) return;
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0) return;
        // Everything the child needs is made before the fork: between fork and exec the
        // child of a program that may have threads calls only what is safe there.
        const std::string fd = std::to_string(fds[1]);
        const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
        std::vector<const char*> argv = {program.c_str(), "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(),
                                         "-nolisten", "tcp", "-nolisten", "unix", "-noreset"};
        for (const std::string& extension : disabled) {
            argv.push_back("-extension");
            argv.push_back(extension.c_str());
        }
        argv.push_back(nullptr);
        const pid_t owner = getpid();
        const int log = open(log_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        pid_ = fork();
        if (pid_ == 0) {
            setpgid(0, 0);
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            if (getppid() != owner) _exit(127); // the test died before the request took
            close(fds[0]);
            fcntl(fds[1], F_SETFD, 0); // the one descriptor the server keeps
            if (log >= 0) {
                dup2(log, STDOUT_FILENO); // not the test driver's pipe, which it would hold open
                dup2(log, STDERR_FILENO);
            }
            execv(argv[0], const_cast<char* const*>(argv.data()));
            _exit(127);
        }
        if (log >= 0) close(log);
        close(fds[1]);
        if (pid_ < 0) {
            close(fds[0]);
            return;
        }
        // The server writes its display number when it is ready, or closes the pipe failing.
        std::string number;
        char buffer[16];
        for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) != 0;) {
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) break;
            number.append(buffer, size_t(n));
            if (number.find('\n') != std::string::npos) break;
        }
        close(fds[0]);
        if (const size_t end = number.find('\n'); end != std::string::npos && end > 0) name_ = ":" + number.substr(0, end);
    }
    ~XServer() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            while (waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
            }
        }
        unlink(log_.c_str());
    }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;
    const std::string& name() const { return name_; }
    pid_t pid() const { return pid_; }
    // Whether the server still runs, or how it ended.
    std::string state() const {
        if (pid_ <= 0) return "not started";
        siginfo_t info{};
        if (waitid(P_PID, id_t(pid_), &info, WEXITED | WNOHANG | WNOWAIT) != 0) return "unknown";
        if (info.si_pid == 0) return "running";
        if (info.si_code == CLD_EXITED) return "exited with status " + std::to_string(info.si_status);
        return "ended by signal " + std::to_string(info.si_status);
    }
    // What the server has written so far.
    std::string log() const {
        std::ifstream in(log_);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    static std::string logPath() {
        static int started = 0;
        const char* folder = getenv("TMPDIR");
        return std::string(folder && *folder == '/' ? folder : "/tmp") + "/xvfb-" + std::to_string(getpid()) + "-" +
               std::to_string(++started) + ".log";
    }
    // The program's path through $PATH, looked up before the fork.
    static std::string findProgram(const std::string& name) {
        const char* path = getenv("PATH");
        std::istringstream folders(path ? path : "/usr/bin:/bin");
        for (std::string folder; std::getline(folders, folder, ':');) {
            const std::string candidate = (folder.empty() ? "." : folder) + "/" + name;
            if (access(candidate.c_str(), X_OK) == 0) return candidate;
        }
        return {};
    }

    std::string log_;
    pid_t pid_ = -1;
    std::string name_;
};
