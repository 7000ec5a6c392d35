// catcopy's walks over the layer's file functions.
#include "catcopy/util_folders.h"

#include <windows.h>

#include <cstring>
#include <vector>

namespace catcopy {

const char kPreviousUtilFolder[] = "KEV\\LEGACYPLAN\\cat\\utl\\";
const char kCurrentUtilFolder[] = "KEV\\Busplan\\cat\\utl\\";

namespace {

WriteTime timeOf(const FILETIME& t) { return WriteTime(t.dwHighDateTime) << 32 | t.dwLowDateTime; }

bool isDots(const char* name) { return std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0; }

// Calls `visit` for each entry of `folder` but "." and ".."; false when it cannot be listed.
template <class Visit> bool forEachEntry(const std::string& folder, Visit visit)
{
    WIN32_FIND_DATA entry;
    HANDLE find = ::FindFirstFile((folder + "*.*").c_str(), &entry);
    if (find == INVALID_HANDLE_VALUE) return false;
    do {
        if (!isDots(entry.cFileName)) visit(entry);
    } while (::FindNextFile(find, &entry));
    ::FindClose(find);
    return true;
}

bool isFolder(const WIN32_FIND_DATA& entry) { return (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0; }
// A link is left alone: a link to a parent folder would make the walk endless.
bool isLink(const WIN32_FIND_DATA& entry) { return (entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0; }

std::vector<std::string> driveRoots()
{
    std::vector<std::string> roots;
    std::vector<char> list(::GetLogicalDriveStrings(0, nullptr) + 1);
    const DWORD length = ::GetLogicalDriveStrings(DWORD(list.size()), list.data());
    if (length == 0 || length >= list.size()) return roots;
    for (const char* root = list.data(); *root != '\0'; root += std::strlen(root) + 1) roots.emplace_back(root);
    return roots;
}

} // namespace

int NewestWriteTime(const std::string& folder, WriteTime& time)
{
    WriteTime best = 0;
    const bool listed = forEachEntry(folder, [&](const WIN32_FIND_DATA& entry) {
        if (isLink(entry) && isFolder(entry)) return;
        if (isFolder(entry)) {
            WriteTime inner = 0;
            if (NewestWriteTime(folder + entry.cFileName + "\\", inner) && inner > best) best = inner;
        } else if (timeOf(entry.ftLastWriteTime) > best) {
            best = timeOf(entry.ftLastWriteTime);
        }
    });
    if (!listed) return 0;
    time = best;
    return 1;
}

int FindNewestUtilFolder(const char* relativeFolder, std::string& path, WriteTime& time)
{
    std::string bestPath;
    WriteTime bestTime = 0;
    for (const std::string& root : driveRoots()) {
        const UINT kind = ::GetDriveType(root.c_str());
        if (kind != DRIVE_FIXED && kind != DRIVE_REMOTE) continue;
        const std::string candidate = root + relativeFolder;
        WriteTime candidateTime = 0;
        if (::GetFileAttributes(candidate.c_str()) != INVALID_FILE_ATTRIBUTES &&
            NewestWriteTime(candidate, candidateTime) && candidateTime > bestTime) {
            bestPath = candidate;
            bestTime = candidateTime;
        }
    }
    if (bestPath.empty()) return 0;
    path = bestPath;
    time = bestTime;
    return 1;
}

int CopyTree(const std::string& source, const std::string& destination)
{
    std::vector<WIN32_FIND_DATA> entries;
    if (!forEachEntry(source, [&](const WIN32_FIND_DATA& entry) { entries.push_back(entry); })) return 0;
    ::CreateDirectory(destination.c_str(), nullptr);
    for (const WIN32_FIND_DATA& entry : entries) {
        if (isFolder(entry)) {
            if (!isLink(entry)) CopyTree(source + entry.cFileName + "\\", destination + entry.cFileName + "\\");
        } else {
            ::CopyFile((source + entry.cFileName).c_str(), (destination + entry.cFileName).c_str(), FALSE);
        }
    }
    return 1;
}

} // namespace catcopy
