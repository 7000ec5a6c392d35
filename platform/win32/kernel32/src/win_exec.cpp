// WinExec: a program started from a Windows command line. The line is split into an
// argument vector by the system's command-line rules and handed to the program directly;
// no shell ever reads it, so nothing in a setting or a catalogue can become shell syntax.
#include <windows.h>
#include <win32/process.h>

#include "program_start.h"

namespace {

const UINT startedResult = 33;

// WinExec's results for a program that could not start.
UINT resultOf(kernel32::StartFailure failure)
{
    switch (failure) {
    case kernel32::StartFailure::FileNotFound: return 2;
    case kernel32::StartFailure::PathNotFound: return 3;
    case kernel32::StartFailure::NotAProgram: return 11;
    default: return 0;
    }
}

} // namespace

UINT WINAPI WinExec(LPCSTR cmdLine, UINT)
{
    std::string_view line = cmdLine != nullptr ? cmdLine : "";
    kernel32::StartFailure failure;
    const std::string program = kernel32::locateProgram(win32TakeProgramName(line), failure);
    if (program.empty()) return resultOf(failure);
    int error = 0;
    const kernel32::StartedProcess started =
        kernel32::startProgram(program, win32SplitArguments(line), nullptr, {}, failure, error);
    return started.pid != 0 ? startedResult : resultOf(failure);
}
