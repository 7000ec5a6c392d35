// OpenFile: the old all-in-one call that opens, creates, tests, deletes or only names a
// file, and reports in an OFSTRUCT the full path it used and the error it met.
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <windows.h>

#include "ansi_text.h"
#include "file_table.h"
#include "host_files.h"

namespace kernel32 {
namespace {

std::string programFolderAnsi() {
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return {};
    return utf8ToAnsi(hostFolderOf(std::string(path, size_t(n))));
}

// A bare file name that is to be found (not created) is searched for as Windows
// searches: the program's folder, the current folder, then the Windows directory.
// Returns the full path of the first that holds it, or of the current folder's.
std::string searchBareName(const char* name) {
    const std::string folders[] = {programFolderAnsi(), "", hostPathToAnsi(windowsDirectoryHost())};
    for (const std::string& folder : folders) {
        const std::string candidate = folder.empty() ? fullPathAnsi(name) : folder + "/" + name;
        struct stat info;
        if (stat(win32HostPath(candidate.c_str()).c_str(), &info) == 0 && S_ISREG(info.st_mode)) return candidate;
    }
    return fullPathAnsi(name);
}

HFILE failWith(LPOFSTRUCT info, DWORD error) {
    SetLastError(error);
    info->nErrCode = WORD(error);
    return HFILE_ERROR;
}

} // namespace
} // namespace kernel32

using namespace kernel32;

HFILE WINAPI OpenFile(LPCSTR path, LPOFSTRUCT info, UINT style) {
    if (!info) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return HFILE_ERROR;
    }
    std::string name = (style & OF_REOPEN) ? std::string(info->szPathName, strnlen(info->szPathName, OFS_MAXPATHNAME))
                                           : std::string(path ? path : "");
    info->cBytes = sizeof(OFSTRUCT);
    info->fFixedDisk = 1;
    info->nErrCode = 0;
    if (name.empty()) return failWith(info, ERROR_FILE_NOT_FOUND);

    const bool finding = !(style & (OF_CREATE | OF_PARSE));
    const std::string full = finding && isBareFileName(name.c_str()) ? searchBareName(name.c_str())
                                                                     : fullPathAnsi(name.c_str());
    lstrcpyn(info->szPathName, full.c_str(), OFS_MAXPATHNAME);
    if (style & OF_PARSE) return 0;

    const std::string host = win32HostPath(full.c_str());
    if (style & OF_DELETE) {
        if (unlink(host.c_str()) != 0) {
            setLastErrorForPath(errno, host);
            return failWith(info, GetLastError());
        }
        return 1;
    }
    int flags;
    switch (style & 3) {
    case OF_WRITE: flags = O_WRONLY; break;
    case OF_READWRITE: flags = O_RDWR; break;
    default: flags = O_RDONLY; break;
    }
    // A file created here is always open for writing, whatever access was asked for:
    // callers create a file and write to it straight away.
    if (style & OF_CREATE) flags = (flags == O_WRONLY ? O_WRONLY : O_RDWR) | O_CREAT | O_TRUNC;
    const HFILE file = openHostFile(host, flags, 0666);
    if (file == HFILE_ERROR) return failWith(info, GetLastError());
    if (style & OF_EXIST) {
        _lclose(file);
        return 1;
    }
    return file;
}
