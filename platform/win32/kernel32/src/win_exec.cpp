// WinExec: a program started from a Windows command line. The line is split into an
// argument vector by the system's command-line rules and handed to the program directly;
// no shell ever reads it, so nothing in a setting or a catalogue can become shell syntax.
// win32ExecArgv starts a program the same way with arguments the caller has kept apart.
#include <windows.h>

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

// Starts the program that `windowsName` names with `args` (system code page, one argument
// each) and does not wait for it; the answers of WinExec.
UINT startNamed(const std::string& windowsName, const std::vector<std::string>& args)
{
    kernel32::StartFailure failure;
    const std::string program = kernel32::locateProgram(windowsName, failure);
    if (program.empty()) return resultOf(failure);
    int error = 0;
    const kernel32::StartedProcess started = kernel32::startProgram(program, args, nullptr, {}, failure, error);
    return started.pid != 0 ? startedResult : resultOf(failure);
}

} // namespace

UINT WINAPI WinExec(LPCSTR cmdLine, UINT)
{
    std::string_view line = cmdLine != nullptr ? cmdLine : "";
    const std::string name = win32TakeProgramName(line);
    return startNamed(name, win32SplitArguments(line));
}

UINT WINAPI win32ExecArgv(LPCSTR program, const LPCSTR* arguments, UINT count)
{
    std::vector<std::string> args;
    for (UINT i = 0; i < count && arguments != nullptr; ++i) args.emplace_back(arguments[i] != nullptr ? arguments[i] : "");
    return startNamed(program != nullptr ? program : "", args);
}
