// CreateProcess and the process handles it gives: waiting for a started program's end
// and reading its exit code.
#include <windows.h>

#include <chrono>
#include <cstring>
#include <sys/stat.h>

#include "ansi_text.h"
#include "host_files.h"
#include "kernel_objects.h"
#include "program_start.h"

namespace kernel32 {
namespace {

// A started program as its process and thread handles see it: both are signalled when
// it ends (its one thread ends with it).
class ProcessObject : public KernelObject {
public:
    explicit ProcessObject(std::shared_ptr<ProcessExit> exit) : exit_(std::move(exit)) {}

    DWORD wait(DWORD milliseconds, DWORD) override
    {
        std::unique_lock<std::mutex> lock(exit_->lock);
        const auto ended = [this] { return exit_->done; };
        if (milliseconds == INFINITE)
            exit_->ended.wait(lock, ended);
        else if (!exit_->ended.wait_for(lock, std::chrono::milliseconds(milliseconds), ended))
            return WAIT_TIMEOUT;
        return WAIT_OBJECT_0;
    }

    DWORD exitCode()
    {
        std::lock_guard<std::mutex> guard(exit_->lock);
        return exit_->done ? exit_->code : DWORD(STILL_ACTIVE);
    }

private:
    std::shared_ptr<ProcessExit> exit_;
};

// An environment block is the caller's memory and carries no size: it is read up to its
// empty string, within this bound.
constexpr size_t kLongestEnvironment = 1u << 20;

// The entries of an environment block in UTF-8; false when the block has no end within
// the bound.
bool environmentEntries(const char* block, std::vector<std::string>& entries)
{
    size_t at = 0;
    while (at < kLongestEnvironment) {
        const size_t length = strnlen(block + at, kLongestEnvironment - at);
        if (at + length >= kLongestEnvironment) return false;
        if (length == 0) return true;
        entries.push_back(ansiToUtf8(std::string_view(block + at, length)));
        at += length + 1;
    }
    return false;
}

DWORD errorOf(StartFailure failure, int error)
{
    switch (failure) {
    case StartFailure::FileNotFound: return ERROR_FILE_NOT_FOUND;
    case StartFailure::PathNotFound: return ERROR_PATH_NOT_FOUND;
    case StartFailure::NotAProgram: return ERROR_BAD_EXE_FORMAT;
    default: return error != 0 ? win32ErrorFromErrno(error) : ERROR_NOT_ENOUGH_MEMORY;
    }
}

// The program's folder as a host path; false when it is no folder.
bool childProgramFolder(LPCSTR currentDirectory, std::string& folder)
{
    if (currentDirectory == nullptr) return true;
    folder = resolveHostCase(hostSpelling(currentDirectory));
    struct stat info;
    return stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

} // namespace
} // namespace kernel32

using namespace kernel32;

BOOL WINAPI CreateProcess(LPCSTR applicationName, LPSTR commandLine, LPSECURITY_ATTRIBUTES,
                          LPSECURITY_ATTRIBUTES, BOOL, DWORD, LPVOID environment, LPCSTR currentDirectory,
                          LPSTARTUPINFO startupInfo, LPPROCESS_INFORMATION information)
{
    if ((applicationName == nullptr && commandLine == nullptr) || startupInfo == nullptr || information == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // The command line's first name is the program's own name; the arguments follow it.
    std::string_view line = commandLine != nullptr ? commandLine : "";
    const std::string firstName = win32TakeProgramName(line);
    StartFailure failure;
    std::string program;
    if (applicationName != nullptr) {
        // Never searched for: a bare name is the current folder's, as Windows takes it.
        const std::string name = applicationName;
        program = locateProgram(isBareFileName(name.c_str()) ? ".\\" + name : name, failure);
    } else {
        program = locateProgram(firstName, failure);
    }
    if (program.empty()) {
        SetLastError(errorOf(failure, 0));
        return FALSE;
    }
    std::string folder;
    if (!childProgramFolder(currentDirectory, folder)) {
        SetLastError(ERROR_DIRECTORY);
        return FALSE;
    }
    std::vector<std::string> entries;
    std::vector<char*> variables;
    if (environment != nullptr) {
        if (!environmentEntries(static_cast<const char*>(environment), entries)) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return FALSE;
        }
        for (std::string& entry : entries) variables.push_back(entry.data());
        variables.push_back(nullptr);
    }
    int error = 0;
    const StartedProcess started = startProgram(program, win32SplitArguments(line),
                                                environment != nullptr ? variables.data() : nullptr, folder, failure,
                                                error);
    if (started.pid == 0) {
        SetLastError(errorOf(failure, error));
        return FALSE;
    }
    const auto object = std::make_shared<ProcessObject>(started.exit);
    HANDLE process = addHandle(object, SYNCHRONIZE);
    HANDLE thread = process != nullptr ? addHandle(object, SYNCHRONIZE) : nullptr;
    if (thread == nullptr) {
        // The program runs all the same: only its handles could not be made.
        if (process != nullptr) CloseHandle(process);
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return FALSE;
    }
    information->hProcess = process;
    information->hThread = thread;
    information->dwProcessId = DWORD(started.pid);
    information->dwThreadId = DWORD(started.pid); // the main thread's id is the process's
    return TRUE;
}

BOOL WINAPI GetExitCodeProcess(HANDLE process, LPDWORD exitCode)
{
    if (process == GetCurrentProcess()) {
        if (exitCode != nullptr) *exitCode = STILL_ACTIVE;
        return TRUE;
    }
    const std::shared_ptr<ProcessObject> object = findObject<ProcessObject>(process);
    if (!object) return FALSE;
    if (exitCode == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    *exitCode = object->exitCode();
    return TRUE;
}

void WINAPI GetStartupInfo(LPSTARTUPINFO startupInfo)
{
    if (startupInfo == nullptr) return;
    std::memset(startupInfo, 0, sizeof *startupInfo);
    startupInfo->cb = sizeof *startupInfo;
}
