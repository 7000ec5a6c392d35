// Disk space, the room that a set of files takes in whole clusters, and file copying.
#include <cstring>
#include <string>

#include "toolbelt/toolbelt.h"
#include "toolbelt_internal.h"

using toolbelt::isSeparator;
using toolbelt::saturate32;

namespace {

struct DiskSpace {
    uint64_t freeBytes = 0;
    uint64_t clusterBytes = 0;
};

// Asks the system about the disk that holds `path`. Products are taken in 64 bits: a
// disk with 4 GB or more free would wrap in 32.
bool askDisk(const char* path, DiskSpace& space) {
    DWORD sectorsPerCluster = 0, bytesPerSector = 0, freeClusters = 0, totalClusters = 0;
    if (!GetDiskFreeSpace(path, &sectorsPerCluster, &bytesPerSector, &freeClusters, &totalClusters))
        return false;
    space.clusterBytes = uint64_t(sectorsPerCluster) * bytesPerSector;
    space.freeBytes = space.clusterBytes * freeClusters;
    return true;
}

// The folder part of a path, separator included ("" when it has none).
std::string folderOf(const char* path) {
    size_t cut = 0;
    for (size_t i = 0; path[i]; ++i)
        if (isSeparator(path[i]) || path[i] == ':') cut = i + 1;
    return std::string(path, cut);
}

std::string joined(const std::string& folder, const char* name) {
    if (folder.empty() || isSeparator(folder.back()) || folder.back() == ':') return folder + name;
    return folder + "\\" + name;
}

bool isDirectory(const char* path) {
    DWORD attributes = GetFileAttributes(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool isDotEntry(const char* name) { return !std::strcmp(name, ".") || !std::strcmp(name, ".."); }

uint64_t roundUp(uint64_t bytes, uint64_t cluster) {
    return cluster > 1 ? (bytes + cluster - 1) / cluster * cluster : bytes;
}

uint64_t sizeOf(const WIN32_FIND_DATA& data) {
    return uint64_t(data.nFileSizeHigh) << 32 | data.nFileSizeLow;
}

// Calls `onFile(name, data)` for each entry matching `pattern` but "." and "..";
// stops when it answers false. False when the pattern's folder cannot be read.
template <class F> bool forEachMatch(const char* pattern, F onFile) {
    WIN32_FIND_DATA data;
    HANDLE find = FindFirstFile(pattern, &data);
    if (find == INVALID_HANDLE_VALUE) {
        std::string folder = folderOf(pattern);
        return folder.empty() || isDirectory(folder.c_str());
    }
    do {
        if (!isDotEntry(data.cFileName) && !onFile(data.cFileName, data)) break;
    } while (FindNextFile(find, &data));
    FindClose(find);
    return true;
}

} // namespace

extern "C" {

int QO_DiskFree(char* path, DWORD* freeBytes, DWORD* clusterBytes) {
    if (!path) return 1;
    // A folder's disk is found from the folder itself here, not from a drive root; the
    // caller's path is still cut to its drive root, as callers of drive paths expect.
    DiskSpace space;
    bool known = askDisk(path, space);
    if (std::strlen(path) > 2 && path[1] == ':') path[3] = '\0';
    if (!known) return 1;
    if (freeBytes) *freeBytes = saturate32(space.freeBytes);
    if (clusterBytes) *clusterBytes = saturate32(space.clusterBytes);
    return 0;
}

int QO_FileSize(const char* pattern, char* destination, DWORD* total, DWORD* existing) {
    if (!pattern) return 1;
    DWORD cluster = 1;
    std::string destinationFolder;
    if (destination) {
        destinationFolder = destination;
        if (QO_DiskFree(destination, nullptr, &cluster)) return 1;
    }
    if (total) *total = 0;
    if (existing) *existing = 0;
    uint64_t totalBytes = 0, existingBytes = 0;
    std::string folder = folderOf(pattern);
    bool stopped = false;
    bool readable = forEachMatch(pattern, [&](const char* name, const WIN32_FIND_DATA& data) {
        if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            stopped = true;
            return false;
        }
        totalBytes += roundUp(sizeOf(data), cluster);
        if (destination && existing) {
            WIN32_FIND_DATA there;
            HANDLE find = FindFirstFile(joined(destinationFolder, name).c_str(), &there);
            if (find != INVALID_HANDLE_VALUE) {
                if (!(there.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
                    existingBytes += roundUp(sizeOf(there), cluster);
                FindClose(find);
            }
        }
        return true;
    });
    if (total) *total = saturate32(totalBytes);
    if (existing) *existing = saturate32(existingBytes);
    // Only a wildcard pattern needs its folder; a plain name that is missing is skipped.
    bool wildcard = std::strchr(pattern, '*') != nullptr;
    return ((wildcard && !readable) || stopped) ? 1 : 0;
}

int QO_CanCopy(const char* pattern, char* destination) {
    if (!destination) return 0;
    std::string folder = destination;
    DWORD total = 0, existing = 0;
    if (QO_FileSize(pattern, destination, &total, &existing)) return 0;
    if (existing >= total) return 1;
    DiskSpace space;
    if (!askDisk(folder.c_str(), space)) return 0;
    // A margin of 1 % is kept free; computed on the full 64-bit free space.
    uint64_t usable = uint64_t(0.99 * double(space.freeBytes));
    return usable >= uint64_t(total - existing) ? 1 : 0;
}

int QO_CopyFile(const char* destination, const char* source) {
    if (!destination || !source) return 1;
    if (!isDirectory(destination)) return CopyFile(source, destination, FALSE) ? 0 : 1;
    // Into a directory: every regular file that matches is copied; 1 when one of the
    // copies is refused or the source folder cannot be read, else 0.
    std::string folder = folderOf(source);
    bool refused = false;
    bool readable = forEachMatch(source, [&](const char* name, const WIN32_FIND_DATA& data) {
        if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return true;
        if (!CopyFile(joined(folder, name).c_str(), joined(destination, name).c_str(), FALSE))
            refused = true;
        return true;
    });
    return (!readable || refused) ? 1 : 0;
}

} // extern "C"
