// Folders and fixed path fields of the task and log files that the article database and
// the additional catalogue keep under the settings file's task-file folder.
#pragma once

#include "record_fields.h"

#include <windows.h>

#include <cstring>

namespace catx {

// A code that becomes a folder name: no separator, no drive colon, never "." or "..".
inline bool safeFolderName(LPCSTR code)
{
    if (code == nullptr) return true;
    if (strpbrk(code, "\\/:") != nullptr) return false;
    return strcmp(code, ".") != 0 && strcmp(code, "..") != 0;
}

// Makes the folder when it does not exist; false when it cannot be made or is a file.
inline bool ensureFolder(const CString& folder)
{
    const DWORD attributes = GetFileAttributes(folder);
    if (attributes != INVALID_FILE_ATTRIBUTES) return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    return CreateDirectory(folder, NULL) != FALSE;
}

// Puts `text` into the field when it fits whole with its terminator: a path cut to a
// field would name another file.
template <size_t N> bool putWhole(char (&field)[N], const CString& text)
{
    if (size_t(text.GetLength()) >= N) return false;
    putField(field, text);
    return true;
}

} // namespace catx
