// What WinExec and CreateProcess share: finding the program a Windows name stands for,
// and starting it from an argument vector (never through a shell) with nothing of this
// process inherited but the standard input, output and error.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "win32/types.h"

namespace kernel32 {

// Why a program could not be started; each caller turns it into its own result.
enum class StartFailure { None, FileNotFound, PathNotFound, NotAProgram, System };

// Finds the program's host file. A bare name is looked for in the current folder, the
// running program's folder, then the folders of PATH; a name with a folder only there.
// Empty with `failure` set when there is none, or it is no program (an executable of the
// host's format or a script naming its interpreter: anything else only a shell would run).
std::string locateProgram(const std::string& windowsName, StartFailure& failure);

// How a started process ended, filled in by the thread that waits for it.
struct ProcessExit {
    std::mutex lock;
    std::condition_variable ended;
    bool done = false;
    DWORD code = 0;
};

struct StartedProcess {
    int pid = 0;
    std::shared_ptr<ProcessExit> exit;
};

// Starts `program` (a host path) with `args` after it as its argument vector (converted
// from Windows-1252 to UTF-8), the environment `environment` (null entries end it; null:
// this process's) in `folder` (empty: the current one). A thread collects the exit status,
// so no process is left a zombie whether or not a handle waits for it. On failure the pid
// is 0 and `failure` says why, `error` the errno.
StartedProcess startProgram(const std::string& program, const std::vector<std::string>& args,
                            char* const* environment, const std::string& folder, StartFailure& failure, int& error);

} // namespace kernel32
