// ShellExecute and ShellExecuteEx over the desktop's opener (see win32/shellapi.h).
#include <atomic>
#include <cctype>
#include <cstring>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include <windows.h>
#include <win32/shellapi.h>

extern char** environ;

namespace {

// An opener that runs the viewer in its own process ends at once; one that waits for the
// viewer (some desktops' fallbacks do) has started it by then.
const int openerAnswerLimitMs = 5000;
const INT_PTR started = 42;

std::atomic<Win32OpenerHook> openerHook{nullptr};

HINSTANCE resultHandle(INT_PTR code) { return reinterpret_cast<HINSTANCE>(code); }

bool isOpenVerb(LPCSTR verb) { return verb == nullptr || *verb == '\0' || lstrcmpi(verb, "open") == 0; }

// "http://x", "mailto:x": a scheme of two or more letters, digits, '+', '-' or '.' before
// ':' (one letter before ':' is a drive).
bool isAddress(const std::string& text)
{
    const size_t colon = text.find(':');
    if (colon == std::string::npos || colon < 2 || !std::isalpha(static_cast<unsigned char>(text[0]))) return false;
    for (size_t i = 1; i < colon; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
    }
    return true;
}

bool hasFolderOrDrive(const std::string& path)
{
    return path.find_first_of("\\/") != std::string::npos || (path.size() >= 2 && path[1] == ':');
}

// The opener's exit status, or 0 when it is still running after the limit (it waits for
// the viewer it started); -1 when it could not be run.
int runOpener(const std::vector<std::string>& args)
{
    std::vector<const char*> argv;
    for (const std::string& arg : args) argv.push_back(arg.c_str());
    if (Win32OpenerHook hook = openerHook.load()) return hook(int(argv.size()), argv.data());
    argv.push_back(nullptr);

    pid_t child = 0;
    if (posix_spawnp(&child, argv[0], nullptr, nullptr, const_cast<char* const*>(argv.data()), environ) != 0) return -1;
    const int pidfd = int(syscall(SYS_pidfd_open, child, 0));
    if (pidfd >= 0) {
        pollfd ending{pidfd, POLLIN, 0};
        const int ready = poll(&ending, 1, openerAnswerLimitMs);
        close(pidfd);
        int status = 0;
        if (ready > 0 && waitpid(child, &status, 0) == child) return WIFEXITED(status) ? WEXITSTATUS(status) : 4;
    }
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return 0;
}

INT_PTR openerResult(int status)
{
    switch (status) {
    case 0: return started;
    case 2: return SE_ERR_FNF;
    default: return SE_ERR_NOASSOC;  // 3: no opener tool, 4: nothing opens the type, -1: no xdg-open
    }
}

INT_PTR execute(LPCSTR verb, LPCSTR file, LPCSTR parameters, LPCSTR directory)
{
    if (!isOpenVerb(verb)) return SE_ERR_NOASSOC;
    std::string path = file != nullptr ? file : "";
    if (path.empty()) return SE_ERR_FNF;
    if (isAddress(path)) return openerResult(runOpener({"xdg-open", path}));

    if (directory != nullptr && *directory != '\0' && !hasFolderOrDrive(path)) {
        std::string folder = directory;
        if (folder.back() != '\\' && folder.back() != '/') folder += '\\';
        path = folder + path;
    }
    const std::string host = win32HostPath(path.c_str());
    struct stat info;
    if (stat(host.c_str(), &info) != 0) {
        const size_t slash = host.find_last_of('/');
        const std::string folder = slash == std::string::npos ? "." : host.substr(0, slash + 1);
        return stat(folder.c_str(), &info) == 0 ? SE_ERR_FNF : SE_ERR_PNF;
    }
    if (S_ISREG(info.st_mode) && access(host.c_str(), X_OK) == 0) {
        const std::string line = "\"" + path + "\" " + (parameters != nullptr ? parameters : "");
        const UINT result = WinExec(line.c_str(), SW_SHOWNORMAL);
        if (result != ERROR_BAD_FORMAT) return result > 31 ? started : INT_PTR(result);
        // An executable file that is no program (a document with the execute bit) is opened.
    }
    return openerResult(runOpener({"xdg-open", host}));
}

std::string expanded(LPCSTR text)
{
    if (text == nullptr) return {};
    std::string result(ExpandEnvironmentStrings(text, nullptr, 0), '\0');
    result.resize(ExpandEnvironmentStrings(text, result.data(), DWORD(result.size())));
    if (!result.empty()) result.pop_back();  // the NUL
    return result;
}

DWORD errorOf(INT_PTR result)
{
    switch (result) {
    case SE_ERR_FNF: return ERROR_FILE_NOT_FOUND;
    case SE_ERR_PNF: return ERROR_PATH_NOT_FOUND;
    case ERROR_BAD_FORMAT: return ERROR_BAD_FORMAT;
    case SE_ERR_NOASSOC: return ERROR_NO_ASSOCIATION;
    default: return ERROR_NOT_ENOUGH_MEMORY;  // the system could not start a process
    }
}

} // namespace

HINSTANCE WINAPI ShellExecute(HWND, LPCSTR verb, LPCSTR file, LPCSTR parameters, LPCSTR directory, INT)
{
    return resultHandle(execute(verb, file, parameters, directory));
}

BOOL WINAPI ShellExecuteEx(SHELLEXECUTEINFO* info)
{
    if (info == nullptr || info->cbSize != sizeof(SHELLEXECUTEINFO)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    info->hProcess = nullptr;
    INT_PTR result;
    if (info->fMask & SEE_MASK_DOENVSUBST) {
        const std::string file = expanded(info->lpFile), folder = expanded(info->lpDirectory);
        result = execute(info->lpVerb, info->lpFile ? file.c_str() : nullptr, info->lpParameters,
                         info->lpDirectory ? folder.c_str() : nullptr);
    } else {
        result = execute(info->lpVerb, info->lpFile, info->lpParameters, info->lpDirectory);
    }
    info->hInstApp = resultHandle(result);
    if (result > 32) return TRUE;
    SetLastError(errorOf(result));
    return FALSE;
}

Win32OpenerHook win32SetOpenerHook(Win32OpenerHook hook) { return openerHook.exchange(hook); }
