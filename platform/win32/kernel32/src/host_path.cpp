// Windows-style paths onto the host: separators, drive letters, code page and letter case.
//
// The system's own code and its files name paths as Windows did ("C:\Cat\Modele.ini",
// "..\\data\\LIB.SYM"); the host wants UTF-8 POSIX paths whose names match exactly. A name
// that is not found under its exact spelling is looked up without regard to case in its
// folder, one existing component after the other, as Windows would have found it.
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include <windows.h>

#include "ansi_text.h"
#include "host_files.h"
#include "drive_table.h"
#include "host_folder_names.h"

namespace kernel32 {
namespace {

bool hasDriveLetter(std::string_view path) {
    return path.size() >= 2 && path[1] == ':' &&
           ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
}

// Follows `path` component by component, replacing each name that does not exist under
// its own spelling by the existing one that differs only in case. Stops at the first
// component that does not exist at all: what follows cannot exist either.
//
// Most paths asked for either exist as spelled or miss only their last names, so the walk
// starts at the deepest folder that exists as spelled, found from the end: a path reaches
// a folder only through every folder above it.
std::string resolveCase(const std::string& path) {
    struct stat info;
    if (path.empty() || lstat(path.c_str(), &info) == 0) return path;

    std::vector<std::string> names;
    for (size_t pos = 0; pos < path.size();) {
        size_t end = path.find('/', pos);
        if (end == std::string::npos) end = path.size();
        if (end > pos) names.push_back(path.substr(pos, end - pos));
        pos = end + 1;
    }
    const std::string top = path[0] == '/' ? "/" : "";
    auto prefixOf = [&](size_t count) {
        std::string prefix = top;
        for (size_t i = 0; i < count; ++i) {
            if (!prefix.empty() && prefix.back() != '/') prefix += '/';
            prefix += names[i];
        }
        return prefix;
    };

    // The whole path is missing: the deepest existing folder is above its last name.
    size_t existing = names.empty() ? 0 : names.size() - 1;
    bool haveInfo = false;
    for (; existing > 0; --existing)
        if (lstat(prefixOf(existing).c_str(), &info) == 0) {
            haveInfo = true;
            break;
        }

    std::string resolved = prefixOf(existing);
    bool lookUp = true;
    for (size_t i = existing; i < names.size(); ++i) {
        std::string name = names[i];
        if (!resolved.empty() && resolved.back() != '/') resolved += '/';
        if (lookUp && name != "." && name != ".." &&
            (i == existing || lstat((resolved + name).c_str(), &info) != 0)) {
            const std::string folder = resolved.size() > 1 ? resolved.substr(0, resolved.size() - 1) : resolved;
            const std::string found = findNameNoCase(folder, name, i == existing && haveInfo ? &info : nullptr);
            if (found.empty()) lookUp = false;
            else name = found;
        }
        resolved += name;
    }
    if (path.back() == '/' && resolved.back() != '/') resolved += '/';
    return resolved;
}

// The host folder that a drive letter stands for, "" for a letter the drive table does not
// name (its paths are taken as they stand, as before the table existed). The root "/"
// gives "" too: the path that follows brings its own leading '/'.
std::string driveRootFor(char letter) {
    const std::optional<std::string> folder = driveFolder(letter);
    if (!folder || *folder == "/") return {};
    return *folder;
}

std::string currentFolderAnsi() {
    std::vector<char> buffer(4096);
    while (!getcwd(buffer.data(), buffer.size())) {
        if (errno != ERANGE) return "/";
        buffer.resize(buffer.size() * 2);
    }
    return utf8ToAnsi(buffer.data());
}

} // namespace

std::string resolveHostCase(const std::string& hostPath) { return resolveCase(hostPath); }

bool isBareFileName(const char* windowsPath) {
    const std::string_view path = windowsPath;
    return !hasDriveLetter(path) && path.find_first_of("\\/") == std::string_view::npos;
}

// Turns a Windows-style path into the host's form without touching the disk: the drive
// letter dropped, '\' made '/', the code page converted.
std::string hostSpelling(const char* windowsPath) {
    std::string_view path = windowsPath;
    std::string slashed;
    if (hasDriveLetter(path)) {
        slashed = driveRootFor(path[0]);
        path.remove_prefix(2);
        if (!slashed.empty() && !path.empty()) slashed += '/';  // "C:name" starts at the root too
    }
    for (char c : ansiToUtf8(path)) {
        if (c == '\\') c = '/';
        if (c != '/' || slashed.empty() || slashed.back() != '/') slashed += c;  // "a\\b" is "a/b"
    }
    return slashed;
}

// The absolute form of a Windows-style path in the system's code page, with "." and ".."
// folded away; as on Windows, the disk is not consulted.
std::string fullPathAnsi(const char* windowsPath) {
    std::string_view path = windowsPath;
    std::string root;
    if (hasDriveLetter(path)) {
        root = utf8ToAnsi(driveRootFor(path[0]));
        path.remove_prefix(2);
    }
    std::string text(path);
    std::replace(text.begin(), text.end(), '\\', '/');
    if (root.empty() && (text.empty() || text[0] != '/')) text = currentFolderAnsi() + "/" + text;

    // ".." stops at the drive's root, as it stops at a root on Windows.
    std::vector<std::string> parts;
    for (size_t pos = 0; pos < root.size();) {
        const size_t end = std::min(root.find('/', pos), root.size());
        if (end > pos) parts.push_back(root.substr(pos, end - pos));
        pos = end + 1;
    }
    const size_t rootParts = parts.size();
    for (size_t pos = 0; pos <= text.size();) {
        size_t end = text.find('/', pos);
        if (end == std::string::npos) end = text.size();
        const std::string name = text.substr(pos, end - pos);
        if (name == "..") {
            if (parts.size() > rootParts) parts.pop_back();
        } else if (!name.empty() && name != ".") {
            parts.push_back(name);
        }
        pos = end + 1;
    }
    std::string full;
    for (const std::string& name : parts) full += "/" + name;
    if (full.empty() || (!path.empty() && (path.back() == '\\' || path.back() == '/'))) full += "/";
    return full;
}

} // namespace kernel32

std::string win32HostPath(const char* windowsPath) {
    if (!windowsPath) return {};
    return kernel32::resolveCase(kernel32::hostSpelling(windowsPath));
}

DWORD WINAPI GetFullPathName(LPCSTR path, DWORD size, LPSTR buffer, LPSTR* filePart) {
    if (!path || !*path) {
        SetLastError(ERROR_INVALID_NAME);
        return 0;
    }
    const std::string full = kernel32::fullPathAnsi(path);
    const DWORD result = kernel32::copyPathOut(full, buffer, size);
    if (filePart && result == full.size()) {
        const size_t slash = full.find_last_of('/');
        *filePart = slash + 1 < full.size() ? buffer + slash + 1 : nullptr;
    }
    return result;
}

DWORD WINAPI GetCurrentDirectory(DWORD size, LPSTR buffer) {
    return kernel32::copyPathOut(kernel32::currentFolderAnsi(), buffer, size);
}

BOOL WINAPI SetCurrentDirectory(LPCSTR path) {
    if (!path || !*path) {
        SetLastError(ERROR_INVALID_NAME);
        return FALSE;
    }
    std::string host = win32HostPath(path);
    if (host.empty()) host.push_back('.');  // "C:" alone: the current folder stays
    if (chdir(host.c_str()) != 0) {
        kernel32::setLastErrorForPath(errno, host);
        return FALSE;
    }
    return TRUE;
}
