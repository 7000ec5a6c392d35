// How the main view starts the outside programs a node stands for (PDF and film readers,
// guide programs): a program and its arguments kept apart, never a command line. The view
// keeps one pending start and runs it on its command 1025 through the navigator's program
// starter (tests put a recording starter in its place there).
#pragma once

#include <afxwin.h>

#include <vector>

#include "cnavi/program_start.h"

namespace cnavi {

struct ProgramLaunch {
    CString program;
    std::vector<ProgramArgument> arguments;

    bool IsEmpty() const { return program.IsEmpty(); }
    // The program and its arguments joined by blanks, for messages only.
    CString Describe() const { return DescribeProgramStart(program, arguments); }
    // Starts it; answers as WinExec does (below 32 a failure).
    UINT Start() const { return StartProgram(program, arguments); }
};

} // namespace cnavi
