// Finding and starting programs for WinExec and CreateProcess (rules in program_start.h).
#include "program_start.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "ansi_text.h"
#include "host_files.h"

extern char** environ;

namespace kernel32 {
namespace {

bool exists(const std::string& hostPath)
{
    struct stat info;
    return stat(hostPath.c_str(), &info) == 0;
}

// The folder of the running program, with its trailing '/'.
std::string runningProgramFolder()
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
    std::vector<std::string> folders = {"./", runningProgramFolder()};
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
        const std::string candidate = resolveHostCase(folder + name);
        if (exists(candidate)) return candidate;
    }
    return {};
}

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

StartFailure failureOf(int error)
{
    switch (error) {
    case ENOENT: return StartFailure::FileNotFound;
    case ENOTDIR: return StartFailure::PathNotFound;
    case EACCES:
    case ENOEXEC:
    case EISDIR: return StartFailure::NotAProgram;
    default: return StartFailure::System;
    }
}

// The exit code as Windows would report it: the status the program ended with, or for a
// program ended by a signal 128 plus the signal's number, as a shell shows it.
DWORD exitCodeOf(int status)
{
    if (WIFEXITED(status)) return DWORD(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return DWORD(128 + WTERMSIG(status));
    return 1;
}

} // namespace

std::string locateProgram(const std::string& windowsName, StartFailure& failure)
{
    failure = StartFailure::None;
    std::string found;
    if (windowsName.empty()) {
        failure = StartFailure::FileNotFound;
    } else if (isBareFileName(windowsName.c_str())) {
        found = findBareName(hostSpelling(windowsName.c_str()));
        if (found.empty()) failure = StartFailure::FileNotFound;
    } else {
        const std::string hostPath = resolveHostCase(hostSpelling(windowsName.c_str()));
        if (exists(hostPath))
            found = hostPath;
        else
            failure = exists(hostFolderOf(hostPath)) ? StartFailure::FileNotFound : StartFailure::PathNotFound;
    }
    if (!found.empty() && !isProgram(found)) {
        failure = StartFailure::NotAProgram;
        found.clear();
    }
    return found;
}

StartedProcess startProgram(const std::string& program, const std::vector<std::string>& args,
                            char* const* environment, const std::string& folder, StartFailure& failure, int& error)
{
    std::vector<std::string> vector = {program};
    for (const std::string& arg : args) vector.push_back(ansiToUtf8(arg));
    std::vector<char*> argv;
    for (std::string& arg : vector) argv.push_back(arg.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Nothing of this process goes to the program but its standard streams.
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    pid_t child = 0;
    error = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environment ? environment : environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        failure = failureOf(error);
        return {};
    }
    failure = StartFailure::None;
    StartedProcess started{int(child), std::make_shared<ProcessExit>()};
    std::thread([child, exit = started.exit] {
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        std::lock_guard<std::mutex> guard(exit->lock);
        exit->code = exitCodeOf(status);
        exit->done = true;
        exit->ended.notify_all();
    }).detach();
    return started;
}

} // namespace kernel32
