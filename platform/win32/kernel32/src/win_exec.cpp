// WinExec: a program started from a Windows command line. The line is split into an
// argument vector by the Windows rules and handed to the program directly; no shell ever
// reads it, so nothing in a setting or a catalogue can become shell syntax.
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <spawn.h>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include <windows.h>
#include <win32/process.h>

#include "ansi_text.h"
#include "host_files.h"

extern char** environ;

namespace {

const UINT startedResult = 33;
const UINT systemFailure = 0;
const UINT fileNotFound = 2;
const UINT pathNotFound = 3;
const UINT notAProgram = 11;

bool exists(const std::string& hostPath)
{
    struct stat info;
    return stat(hostPath.c_str(), &info) == 0;
}

// The folder of the running program, with its trailing '/'.
std::string programFolder()
{
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) return {};
    const std::string self(path, size_t(length));
    return self.substr(0, self.rfind('/') + 1);
}

// A bare name is looked for in the current folder, the running program's folder, then the
// folders of the search path; "" when none holds it.
std::string findBareName(const std::string& name)
{
    std::vector<std::string> folders = {"./", programFolder()};
    if (const char* path = std::getenv("PATH")) {
        std::string_view rest = path;
        while (!rest.empty()) {
            const size_t colon = rest.find(':');
            const std::string folder(rest.substr(0, colon));
            if (!folder.empty()) folders.push_back(folder + "/");
            rest.remove_prefix(colon == std::string_view::npos ? rest.size() : colon + 1);
        }
    }
    for (const std::string& folder : folders) {
        if (folder.empty()) continue;
        const std::string candidate = kernel32::resolveHostCase(folder + name);
        if (exists(candidate)) return candidate;
    }
    return {};
}

// Finds the program's host file, or sets `failure` to the result that says why not.
std::string locateProgram(const std::string& windowsName, UINT& failure)
{
    if (windowsName.empty()) {
        failure = fileNotFound;
        return {};
    }
    if (kernel32::isBareFileName(windowsName.c_str())) {
        std::string found = findBareName(kernel32::hostSpelling(windowsName.c_str()));
        if (found.empty()) failure = fileNotFound;
        return found;
    }
    const std::string hostPath = kernel32::resolveHostCase(kernel32::hostSpelling(windowsName.c_str()));
    if (exists(hostPath)) return hostPath;
    failure = exists(kernel32::hostFolderOf(hostPath)) ? fileNotFound : pathNotFound;
    return {};
}

// A program is an executable file of the host's binary format or a script naming its
// interpreter; anything else only a shell would run, and no shell is asked.
bool isProgram(const std::string& hostPath)
{
    struct stat info;
    if (stat(hostPath.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || access(hostPath.c_str(), X_OK) != 0)
        return false;
    char start[4] = {};
    std::FILE* file = std::fopen(hostPath.c_str(), "rb");
    if (file == nullptr) return false;
    const size_t length = std::fread(start, 1, sizeof start, file);
    std::fclose(file);
    return (length == 4 && std::memcmp(start, "\x7F" "ELF", 4) == 0) || (length >= 2 && start[0] == '#' && start[1] == '!');
}

UINT spawnFailure(int error)
{
    switch (error) {
    case ENOENT: return fileNotFound;
    case ENOTDIR: return pathNotFound;
    case EACCES:
    case ENOEXEC:
    case EISDIR: return notAProgram;
    default: return systemFailure;
    }
}

} // namespace

UINT WINAPI WinExec(LPCSTR cmdLine, UINT)
{
    std::string_view line = cmdLine != nullptr ? cmdLine : "";
    UINT failure = systemFailure;
    const std::string program = locateProgram(win32TakeProgramName(line), failure);
    if (program.empty()) return failure;

    if (!isProgram(program)) return notAProgram;

    std::vector<std::string> args = win32SplitArguments(line);
    for (std::string& arg : args) arg = kernel32::ansiToUtf8(arg);
    args.insert(args.begin(), program);
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    pid_t child = 0;
    const int error = posix_spawn(&child, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (error != 0) return spawnFailure(error);
    // The started program runs on its own; its exit status is collected so that it leaves
    // no zombie behind.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return startedResult;
}
