// A process of this user that the process-list tests start and find: a program that
// waits on its standard input until the test ends it.
#pragma once

#include "busplan/child_process.h"

#include <climits>
#include <cstdlib>
#include <string>

namespace kernel_tests {

struct WaitingChild {
    busplan::ChildProcess process{{"/bin/cat"}, busplan::ChildProcess::inheritedEnvironment(), true};

    DWORD id() const { return DWORD(process.pid()); }
    // The program's file as the process lists give it: links resolved.
    static std::string programPath() {
        char resolved[PATH_MAX];
        return realpath("/bin/cat", resolved) ? resolved : "";
    }
};

} // namespace kernel_tests
