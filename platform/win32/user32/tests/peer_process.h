// A second process of the layer for the tests that cross processes: this test program
// started again with BUSPLAN_BROADCAST_PEER naming its role. Each role is a static object
// of its test file that runs before the tests' main when the variable names it, and ends
// the process; the test reads what the peer writes on its standard output line by line.
#pragma once

#include <string>
#include <vector>

#include "busplan/child_process.h"

constexpr const char* kPeerRoleVariable = "BUSPLAN_BROADCAST_PEER";

// A peer started with its standard output on a pipe; killed if still running at the end.
class Peer {
public:
    Peer(const char* role, const std::string& names) : process_({"/proc/self/exe"}, environmentFor(role, names)) {}
    // A peer in the session of an X display: no named session, $DISPLAY as given.
    Peer(const char* role, const std::string& names, const std::string& display)
        : process_({"/proc/self/exe"}, onDisplay(environmentFor(role, names), display)) {}

    // The next line the peer wrote; empty when none came within `timeout` milliseconds.
    std::string line(int timeout = 10000) { return process_.line(timeout); }
    // The peer's exit code once it ended by itself (-1 otherwise).
    int exitCode() { return process_.exitCode(); }
    bool started() const { return process_.started(); }

private:
    static std::vector<std::string> environmentFor(const char* role, const std::string& names) {
        std::vector<std::string> settings = busplan::ChildProcess::inheritedEnvironment("BUSPLAN_BROADCAST_");
        settings.push_back(std::string(kPeerRoleVariable) + "=" + role);
        settings.push_back("BUSPLAN_BROADCAST_NAMES=" + names);
        return settings;
    }

    static std::vector<std::string> onDisplay(std::vector<std::string> settings, const std::string& display) {
        std::erase_if(settings, [](const std::string& s) { return s.rfind("BUSPLAN_SESSION=", 0) == 0 || s.rfind("DISPLAY=", 0) == 0; });
        settings.push_back("DISPLAY=" + display);
        return settings;
    }

    busplan::ChildProcess process_;
};
