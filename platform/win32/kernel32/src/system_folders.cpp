// The Windows, system and temporary folders, temporary file names and disk space.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <windows.h>

#include "ansi_text.h"
#include "drive_table.h"
#include "host_files.h"

using namespace kernel32;

UINT WINAPI GetWindowsDirectory(LPSTR buffer, UINT size) {
    return copyPathOut(hostPathToAnsi(windowsDirectoryHost()), buffer, size);
}

// The system keeps nothing apart from its settings: both folders are the same.
UINT WINAPI GetSystemDirectory(LPSTR buffer, UINT size) { return GetWindowsDirectory(buffer, size); }

// $TMPDIR when it names a folder, else /tmp; always with its trailing separator.
DWORD WINAPI GetTempPath(DWORD size, LPSTR buffer) {
    std::string folder = "/tmp";
    if (const char* own = getenv("TMPDIR"); own && *own == '/') folder = own;
    if (folder.back() != '/') folder += '/';
    return copyPathOut(hostPathToAnsi(folder), buffer, size);
}

// "<folder>\<first three of prefix><hex number>.TMP". With unique 0 the number is chosen
// here and the file created empty, so that no other caller gets the same name; with any
// other value its low 16 bits are the number and nothing is checked or created.
UINT WINAPI GetTempFileName(LPCSTR folder, LPCSTR prefix, UINT unique, LPSTR tempFileName) {
    if (!folder || !tempFileName) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::string start = folder;
    if (!start.empty() && start.back() != '\\' && start.back() != '/') {
        const bool backslashes = start.find('\\') != std::string::npos && start.find('/') == std::string::npos;
        start += backslashes ? '\\' : '/';
    }
    start += std::string(prefix ? prefix : "").substr(0, 3);
    if (start.size() + 4 + 4 >= MAX_PATH) {
        SetLastError(ERROR_BUFFER_OVERFLOW);
        return 0;
    }
    auto nameFor = [&](UINT number) {
        char hex[8];
        snprintf(hex, sizeof hex, "%X", number);
        return start + hex + ".TMP";
    };
    unique &= 0xFFFF;
    if (unique) {
        lstrcpy(tempFileName, nameFor(unique).c_str());
        return unique;
    }
    const std::string hostFolder = win32HostPath(folder);
    struct stat info;
    if (stat(hostFolder.empty() ? "." : hostFolder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        SetLastError(ERROR_DIRECTORY);
        return 0;
    }
    UINT number = ((GetTickCount() ^ (GetCurrentProcessId() << 4)) & 0xFFFF);
    for (int tries = 0; tries < 0xFFFF; ++tries, number = (number & 0xFFFF) + 1) {
        if (number == 0 || number > 0xFFFF) number = 1;
        const std::string name = nameFor(number);
        const std::string host = win32HostPath(name.c_str());
        const int fd = open(host.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            close(fd);
            lstrcpy(tempFileName, name.c_str());
            return number;
        }
        if (errno != EEXIST) {
            setLastErrorForPath(errno, host);
            return 0;
        }
    }
    SetLastError(ERROR_FILE_EXISTS);
    return 0;
}

// The disk of `root` (a bare drive such as "C:\" stands for the disk of the current
// folder). Bytes per sector stay 512; sectors per cluster grow by powers of two until
// the cluster counts fit their 32-bit fields, so that the product of the three is the
// disk's real size as far as the fields can carry it, and no field ever wraps.
BOOL WINAPI GetDiskFreeSpace(LPCSTR root, LPDWORD sectorsPerCluster, LPDWORD bytesPerSector,
                             LPDWORD freeClusters, LPDWORD totalClusters) {
    const std::string_view given = root ? root : "";
    const bool bareDrive = given.size() >= 2 && given[1] == ':' &&
                           (given.size() == 2 || (given.size() == 3 && (given[2] == '\\' || given[2] == '/')));
    // A drive of the drive table with a folder of its own stands for that folder's disk.
    const std::optional<std::string> driveFolder = bareDrive ? kernel32::driveFolder(given[0]) : std::nullopt;
    const bool ownFolder = driveFolder && *driveFolder != "/";
    std::string host = root && (!bareDrive || ownFolder) ? win32HostPath(root) : "";
    if (host.empty()) host = ".";
    struct statvfs disk;
    if (statvfs(host.c_str(), &disk) != 0) {
        setLastErrorForPath(errno, host);
        if (GetLastError() == ERROR_FILE_NOT_FOUND) SetLastError(ERROR_PATH_NOT_FOUND);
        return FALSE;
    }
    const uint64_t blockBytes = disk.f_frsize ? disk.f_frsize : disk.f_bsize;
    const uint64_t freeBytes = uint64_t(disk.f_bavail) * blockBytes;
    const uint64_t totalBytes = uint64_t(disk.f_blocks) * blockBytes;
    uint64_t sectors = blockBytes >= 512 ? blockBytes / 512 : 1;
    while (totalBytes / (sectors * 512) > 0xFFFFFFFFu && sectors < 0x400000) sectors *= 2;
    const uint64_t clusterBytes = sectors * 512;
    auto saturate = [](uint64_t v) { return DWORD(v > 0xFFFFFFFFu ? 0xFFFFFFFFu : v); };
    if (sectorsPerCluster) *sectorsPerCluster = DWORD(sectors);
    if (bytesPerSector) *bytesPerSector = 512;
    if (freeClusters) *freeClusters = saturate(freeBytes / clusterBytes);
    if (totalClusters) *totalClusters = saturate(totalBytes / clusterBytes);
    return TRUE;
}
