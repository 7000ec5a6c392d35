// HtmlHelp and WinHelp: a help file shown by the host's viewer ("xdg-open"), started with
// an argument vector, never through a shell.
#include <windows.h>
#include <win32/htmlhelp.h>

#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace {

Win32HelpHook helpHook = nullptr;
Win32HelpHook winHelpHook = nullptr;

bool startViewer(const std::string& hostPath) {
    std::string program = "xdg-open", argument = hostPath;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ) != 0) return false;
    // The viewer runs on its own; its status is collected so it leaves no zombie.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

// The host path of an existing regular file, "" (ERROR_FILE_NOT_FOUND set) otherwise.
std::string existingFile(const std::string& name) {
    const std::string hostPath = win32HostPath(name.c_str());
    struct stat info;
    if (hostPath.empty() || stat(hostPath.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return {};
    }
    return hostPath;
}

} // namespace

Win32HelpHook win32SetWinHelpHook(Win32HelpHook hook) {
    Win32HelpHook previous = winHelpHook;
    winHelpHook = hook;
    return previous;
}

BOOL WINAPI WinHelp(HWND caller, LPCSTR file, UINT command, ULONG_PTR data) {
    if (command == HELP_QUIT) return winHelpHook ? winHelpHook(caller, "", command, data) : TRUE;
    if (command != HELP_CONTEXT && command != HELP_CONTENTS && command != HELP_FINDER) return FALSE;
    if (!file || !file[0]) return FALSE;
    const std::string hostPath = existingFile(file);
    if (hostPath.empty()) return FALSE;
    return winHelpHook ? winHelpHook(caller, hostPath.c_str(), command, data) : startViewer(hostPath);
}

Win32HelpHook win32SetHelpHook(Win32HelpHook hook) {
    Win32HelpHook previous = helpHook;
    helpHook = hook;
    return previous;
}

namespace {

// The commands that show the file; a keyword lookup needs its keyword-link record.
bool showsTheFile(UINT command, DWORD_PTR data) {
    if (command == HH_KEYWORD_LOOKUP) {
        const auto* link = reinterpret_cast<const HH_AKLINK*>(data);
        return link && link->cbStruct >= int(sizeof(HH_AKLINK));
    }
    return command == HH_DISPLAY_TOPIC || command == HH_DISPLAY_TOC || command == HH_DISPLAY_INDEX;
}

} // namespace

HWND WINAPI HtmlHelp(HWND caller, LPCSTR file, UINT command, DWORD_PTR data) {
    if (!showsTheFile(command, data)) return NULL;
    if (!file || !file[0]) return NULL;
    std::string name = file;
    size_t topic = name.find("::");
    if (topic != std::string::npos) name.erase(topic);
    const std::string hostPath = existingFile(name);
    if (hostPath.empty()) return NULL;
    const bool started = helpHook ? helpHook(caller, hostPath.c_str(), command, data) : startViewer(hostPath);
    if (!started) return NULL;
    return caller ? caller : GetDesktopWindow();
}
