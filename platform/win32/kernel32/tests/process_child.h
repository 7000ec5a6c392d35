// A process of this user that the process-list tests start and find: a program that
// waits on its standard input until the test ends it.
#pragma once

#include "busplan/child_process.h"

#include <climits>
#include <cstdlib>
#include <string>

namespace kernel_tests {

class WaitingChild {
public:
    busplan::ChildProcess process{{"/bin/cat"}, busplan::ChildProcess::inheritedEnvironment(), true};

    // The start returns once the program is being loaded, before its files are all mapped:
    // a line echoed back shows it runs, so its module list is whole.
    WaitingChild() {
        if (process.started() && process.write("ready\n")) readyLine_ = process.line(10000);
    }
    bool running() const { return readyLine_ == "ready"; }

    DWORD id() const { return DWORD(process.pid()); }
    // The program's file as the process lists give it: links resolved.
    static std::string programPath() {
        char resolved[PATH_MAX];
        return realpath("/bin/cat", resolved) ? resolved : "";
    }

private:
    std::string readyLine_;
};

} // namespace kernel_tests
