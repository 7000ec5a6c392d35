// The program beside the navigator in the tests (navpeer/navpeer.cpp): its log in the
// test's Windows directory, and its start as a process of its own.
#pragma once

#include <busplan/child_process.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

inline std::string peerLogPath()
{
    char windows[4096] = {};
    ::GetWindowsDirectory(windows, sizeof windows);
    return std::string(windows) + "/navpeer.log";
}

// The Windows directory is the whole run's: a test starts without the lines of the peers
// the tests before it started.
inline void forgetPeerLog()
{
    std::error_code ignored;
    std::filesystem::remove(peerLogPath(), ignored);
}

// The lines the peers wrote so far.
inline std::vector<std::string> peerLog()
{
    std::vector<std::string> lines;
    std::ifstream in(peerLogPath());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

inline bool peerLogged(const std::string& line)
{
    for (const std::string& l : peerLog())
        if (l == line) return true;
    return false;
}

// The peer started by the test with its arguments; ready once its window exists.
class NavPeer {
public:
    explicit NavPeer(std::vector<std::string> arguments) : NavPeer(NAVPEER_PROGRAM, std::move(arguments)) {}
    NavPeer(const std::string& program, std::vector<std::string> arguments)
        : process_(withProgram(program, std::move(arguments)), busplan::ChildProcess::inheritedEnvironment())
    {
        ready_ = process_.line(20000) == "ready";
    }
    bool ready() const { return ready_; }

private:
    static std::vector<std::string> withProgram(const std::string& program, std::vector<std::string> arguments)
    {
        arguments.insert(arguments.begin(), program);
        return arguments;
    }
    busplan::ChildProcess process_;
    bool ready_ = false;
};
