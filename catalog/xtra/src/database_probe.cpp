// Checks that a folder holds a catalogue database and takes new files.
#include <windows.h>

#include <string>

#include "xtra/add_catalogue.h"

namespace {

bool exists(const std::string& path) { return GetFileAttributes(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

bool folderEndsWithSeparator(const std::string& folder)
{
    return !folder.empty() && (folder.back() == '\\' || folder.back() == '/');
}

// The data and key files of the old layout live in the database's one file: the checks of
// them are the check of NAME.dbd.
bool probeFiles(const char* directory, const char* name)
{
    if (directory == nullptr) return false;
    const std::string folder = directory;
    return exists(folder + (folderEndsWithSeparator(folder) ? "" : "\\") + name + ".dbd");
}

} // namespace

// Creates and removes a file of a fresh name: a file of the user's is never touched.
BOOL ProbeWritable(const char* directory)
{
    if (directory == nullptr || directory[0] == 0) return FALSE;
    char name[MAX_PATH * 4];
    if (GetTempFileName(directory, "xtr", 0, name) == 0) return FALSE;
    DeleteFile(name);
    return TRUE;
}

BOOL CAddCatalogue::ProbeDatabase(const char* directory, BOOL writable)
{
    if (!probeFiles(directory, "QBRA")) return FALSE;
    return !writable || ProbeWritable(directory);
}

BOOL CAddCatalogue::ProbeArticleDatabase(const char* directory, BOOL writable)
{
    if (!probeFiles(directory, "QBAC")) return FALSE;
    return !writable || ProbeWritable(directory);
}
