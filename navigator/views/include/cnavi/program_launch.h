// How the main view starts the outside programs a node stands for (PDF and film readers,
// guide programs): a program and its arguments kept apart, never a command line, and the
// folder the program starts in. The view keeps one pending start and runs it on its command
// 1025; tests put a recording starter in place of the real one.
#pragma once

#include <afxwin.h>

#include <functional>
#include <vector>

#include "cnavi/program_start.h"

namespace cnavi {

struct ProgramLaunch {
    CString program;
    std::vector<ProgramArgument> arguments;
    // The folder the program starts in; empty for the navigator's own.
    CString folder;

    bool IsEmpty() const { return program.IsEmpty(); }
    // The program and its arguments joined by blanks, for messages only.
    CString Describe() const;
};

// Starts the program; answers as WinExec does (below 32 a failure).
using ProgramStarter = std::function<UINT(const ProgramLaunch&)>;

// The starter in use: the navigator's program starter unless one was put in its place.
UINT StartLaunch(const ProgramLaunch& launch);
// Puts `starter` in place (an empty one puts the real starter back); answers the previous one.
ProgramStarter SetProgramStarter(ProgramStarter starter);

// Whether a file or program name read from a base stays inside the folder it is put in:
// no path separator, no drive and no "..".
bool IsPlainFileName(const CString& name);

} // namespace cnavi
