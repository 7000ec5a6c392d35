// The quotation program of the tests (fake_quotation/) run as a process of its own, with
// its standard input and output on pipes: every wait for one of its lines has a time limit.
#pragma once

#include <cstring>
#include <fcntl.h>
#include <map>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace frameworktest {

class QuotationProgram {
public:
    QuotationProgram(const std::string& work, const char* commandSwitch) {
        int in[2], out[2];
        if (pipe2(in, O_CLOEXEC) != 0) return;
        if (pipe2(out, O_CLOEXEC) != 0) {
            close(in[0]);
            close(in[1]);
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        std::string program = FAKE_QUOTATION_PROGRAM, folder = work, option = commandSwitch;
        char* argv[] = {program.data(), folder.data(), option.data(), nullptr};
        if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(in[0]);
        close(out[1]);
        input_ = in[1];
        output_ = out[0];
    }
    ~QuotationProgram() {
        if (input_ >= 0) close(input_);
        if (output_ >= 0) close(output_);
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    QuotationProgram(const QuotationProgram&) = delete;
    QuotationProgram& operator=(const QuotationProgram&) = delete;

    bool started() const { return pid_ > 0; }

    // The program's next line; empty when none came within `timeout` milliseconds.
    std::string line(int timeout = 20000) {
        for (;;) {
            if (size_t end = pending_.find('\n'); end != std::string::npos) {
                std::string text = pending_.substr(0, end);
                pending_.erase(0, end + 1);
                return text;
            }
            pollfd p{output_, POLLIN, 0};
            if (poll(&p, 1, timeout) <= 0) return {};
            char buffer[4096];
            const ssize_t n = read(output_, buffer, sizeof buffer);
            if (n <= 0) return {};
            pending_.append(buffer, size_t(n));
        }
    }

    // Asks for what the program reads back once the main program ended: each exchange
    // file's bytes ("-" for a missing one) and "CLE_MAX"; its exit code in "exit".
    std::map<std::string, std::string> report() {
        std::map<std::string, std::string> files;
        if (write(input_, "report\n", 7) != 7) return files;
        for (std::string text = line(); !text.empty() && text != "done"; text = line()) {
            if (text.rfind("file ", 0) == 0) {
                const size_t space = text.find(' ', 5);
                if (space == std::string::npos) break;
                files[text.substr(5, space - 5)] = bytesOf(text.substr(space + 1));
            } else if (text.rfind("CLE_MAX ", 0) == 0) {
                files["CLE_MAX"] = text.substr(8);
            } else {
                files["unexpected"] += text;
            }
        }
        int status = 0;
        if (waitpid(pid_, &status, 0) == pid_) {
            files["exit"] = WIFEXITED(status) ? std::to_string(WEXITSTATUS(status)) : "killed";
            pid_ = -1;
        }
        return files;
    }

private:
    static std::string bytesOf(const std::string& hex) {
        if (hex == "-") return "-";
        std::string bytes;
        for (size_t i = 0; i + 1 < hex.size(); i += 2) bytes += char(std::stoi(hex.substr(i, 2), nullptr, 16));
        return bytes;
    }

    pid_t pid_ = -1;
    int input_ = -1, output_ = -1;
    std::string pending_;
};

} // namespace frameworktest
