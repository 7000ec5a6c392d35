// FindFirstFile/FindNextFile/FindClose: the names of a folder that match a pattern.
//
// The folder is read once when the search starts; the matches are handed out in the
// order of their upper-case names, as the disks of Windows list them.
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <mutex>
#include <sys/stat.h>
#include <tuple>
#include <vector>

#include <windows.h>

#include "ansi_text.h"
#include "file_info.h"
#include "handle_table.h"
#include "host_files.h"
#include "wildcard_match.h"

namespace kernel32 {
namespace {

struct Search {
    std::vector<WIN32_FIND_DATA> found;
    size_t next = 0;
};

struct Searches {
    std::mutex mutex;
    HandleTable<Search> table{HandleKind::FileSearch};
};

Searches& searches() {
    static Searches* instance = new Searches;
    return *instance;
}

std::string upperCased(const char* s) {
    std::string text = s;
    for (char& c : text) c = char(ansiUpper(static_cast<unsigned char>(c)));
    return text;
}

} // namespace
} // namespace kernel32

using namespace kernel32;

HANDLE WINAPI FindFirstFile(LPCSTR pattern, LPWIN32_FIND_DATA data) {
    if (!pattern || !data) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    // The folder keeps its drive letter, which the path mapping turns into the drive's
    // folder; "D:*.*" lists the drive's root.
    const std::string_view text = pattern;
    size_t slash = text.find_last_of("\\/");
    if (slash == std::string_view::npos && text.size() >= 2 && text[1] == ':') slash = 1;
    const std::string folder(slash == std::string_view::npos ? "" : text.substr(0, slash + 1));
    const std::string namePattern(slash == std::string_view::npos ? text : text.substr(slash + 1));
    if (namePattern.empty()) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    std::string hostFolder = win32HostPath(folder.c_str());
    if (hostFolder.empty()) hostFolder.push_back('.');
    if (hostFolder.back() != '/') hostFolder += '/';

    DIR* dir = opendir(hostFolder.c_str());
    if (!dir) {
        SetLastError(errno == ENOENT || errno == ENOTDIR ? ERROR_PATH_NOT_FOUND : win32ErrorFromErrno(errno));
        return INVALID_HANDLE_VALUE;
    }
    // The names first, sorted; then each entry examined once, straight into its place, so
    // that a large folder costs one allocation of find data and no copies of it.
    struct Name {
        std::string upper, ansi, host;
        bool operator<(const Name& other) const { return std::tie(upper, host) < std::tie(other.upper, other.host); }
    };
    std::vector<Name> names;
    while (const dirent* entry = readdir(dir)) {
        std::string name = utf8ToAnsi(entry->d_name);
        if (name.size() >= MAX_PATH || !matchesWildcard(namePattern, name)) continue;
        names.push_back({upperCased(name.c_str()), std::move(name), entry->d_name});
    }
    std::sort(names.begin(), names.end());
    Search search;
    search.found.reserve(names.size());
    for (const Name& name : names) {
        WIN32_FIND_DATA& found = search.found.emplace_back();
        bool link = false;
        // Examined relative to the open folder: no walk of the whole path for each entry.
        if (!describeFolderEntry(dirfd(dir), name.host.c_str(), found, link)) {  // vanished meanwhile
            search.found.pop_back();
            continue;
        }
        if (link) found.dwFileAttributes |= FILE_ATTRIBUTE_REPARSE_POINT;
        lstrcpyn(found.cFileName, name.ansi.c_str(), MAX_PATH);
    }
    closedir(dir);
    if (search.found.empty()) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    *data = search.found[0];
    search.next = 1;

    Searches& all = searches();
    std::lock_guard lock(all.mutex);
    const uint32_t handle = all.table.add(std::move(search));
    if (!handle) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return INVALID_HANDLE_VALUE;
    }
    return pointerHandleOf(handle);
}

BOOL WINAPI FindNextFile(HANDLE find, LPWIN32_FIND_DATA data) {
    Searches& all = searches();
    std::lock_guard lock(all.mutex);
    Search* search = all.table.find(tableHandleOf(find));
    if (!search || !data) {
        SetLastError(search ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (search->next >= search->found.size()) {
        SetLastError(ERROR_NO_MORE_FILES);
        return FALSE;
    }
    *data = search->found[search->next++];
    return TRUE;
}

BOOL WINAPI FindClose(HANDLE find) {
    Searches& all = searches();
    std::lock_guard lock(all.mutex);
    if (!all.table.remove(tableHandleOf(find))) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return TRUE;
}
