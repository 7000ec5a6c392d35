// Host errors, the Windows directory and the path-copy rule shared by the file functions.
#include "host_files.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <windows.h>

#include "ansi_text.h"

namespace kernel32 {

DWORD win32ErrorFromErrno(int err) {
    switch (err) {
    case 0: return ERROR_SUCCESS;
    case ENOENT: return ERROR_FILE_NOT_FOUND;
    case ENOTDIR: return ERROR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EISDIR:
    case ETXTBSY: return ERROR_ACCESS_DENIED;
    case EROFS: return ERROR_WRITE_PROTECT;
    case EEXIST: return ERROR_ALREADY_EXISTS;
    case ENOTEMPTY: return ERROR_DIR_NOT_EMPTY;
    case EXDEV: return ERROR_NOT_SAME_DEVICE;
    case ENAMETOOLONG: return ERROR_FILENAME_EXCED_RANGE;
    case EMFILE:
    case ENFILE: return ERROR_TOO_MANY_OPEN_FILES;
    case ENOSPC:
    case EDQUOT: return ERROR_DISK_FULL;
    case ENOMEM: return ERROR_NOT_ENOUGH_MEMORY;
    case EBADF: return ERROR_INVALID_HANDLE;
    case EINVAL: return ERROR_INVALID_PARAMETER;
    case EBUSY: return ERROR_SHARING_VIOLATION;
    default: return ERROR_INVALID_FUNCTION;
    }
}

std::string hostFolderOf(const std::string& hostPath) {
    const size_t slash = hostPath.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return hostPath.substr(0, slash);
}

std::string hostNameOf(const std::string& hostPath) {
    const size_t slash = hostPath.find_last_of('/');
    return slash == std::string::npos ? hostPath : hostPath.substr(slash + 1);
}

void setLastErrorForPath(int err, const std::string& hostPath) {
    if (err == ENOENT) {
        struct stat folder;
        const bool folderExists = stat(hostFolderOf(hostPath).c_str(), &folder) == 0 && S_ISDIR(folder.st_mode);
        SetLastError(folderExists ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND);
        return;
    }
    SetLastError(win32ErrorFromErrno(err));
}

namespace {

std::string homeFolder() {
    if (const char* home = getenv("HOME"); home && *home) return home;
    if (const passwd* user = getpwuid(getuid()); user && user->pw_dir) return user->pw_dir;
    return "/tmp";
}

// mkdir -p: each missing folder of the path in turn.
void createFolders(const std::string& path) {
    for (size_t slash = path.find('/', 1); ; slash = path.find('/', slash + 1)) {
        const std::string part = slash == std::string::npos ? path : path.substr(0, slash);
        if (!part.empty()) mkdir(part.c_str(), 0777);
        if (slash == std::string::npos) break;
    }
}

} // namespace

std::string windowsDirectorySetting() {
    std::string folder;
    if (const char* own = getenv("BUSPLAN_WINDIR"); own && *own) {
        folder = own;
    } else if (const char* config = getenv("XDG_CONFIG_HOME"); config && *config == '/') {
        folder = std::string(config) + "/busplan";
    } else {
        folder = homeFolder() + "/.config/busplan";
    }
    if (folder[0] != '/') {
        // A relative setting is taken from the folder the program started in, so that
        // every later call names the same absolute folder.
        static const std::string startFolder = [] {
            char buffer[4096];
            return getcwd(buffer, sizeof buffer) ? std::string(buffer) : std::string("/");
        }();
        folder = startFolder + "/" + folder;
    }
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

std::string windowsDirectoryHost() {
    const std::string folder = windowsDirectorySetting();
    struct stat info;
    if (stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) createFolders(folder);
    return folder;
}

DWORD copyPathOut(const std::string& text, LPSTR buffer, DWORD size) {
    if (!buffer || text.size() >= size) return DWORD(text.size() + 1);
    memcpy(buffer, text.c_str(), text.size() + 1);
    return DWORD(text.size());
}

std::string hostPathToAnsi(const std::string& hostPath) { return utf8ToAnsi(hostPath); }

} // namespace kernel32
