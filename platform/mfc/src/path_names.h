// Parts of the file names that documents and the recent-file list show.
#pragma once

#include "afx.h"

namespace mfc {

// Where the file's title starts: after the last '\' or '/'.
inline int fileTitleStart(const CString& path)
{
    int slash = path.ReverseFind('\\');
    int other = path.ReverseFind('/');
    return (slash > other ? slash : other) + 1;
}

inline CString fileTitle(const CString& path) { return path.Mid(fileTitleStart(path)); }

// The full path of a name (relative to the current folder), or the name itself when it
// cannot be made one.
inline CString fullPathName(LPCTSTR path)
{
    char buffer[MAX_PATH];
    DWORD n = ::GetFullPathName(path, sizeof buffer, buffer, NULL);
    return n > 0 && n < sizeof buffer ? CString(buffer) : CString(path);
}

} // namespace mfc
