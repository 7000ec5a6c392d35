// Files written aside and renamed, files read whole (see file_aside.h).
#include "file_aside.h"

#include <cstdio>

namespace catx {

CString asideOf(LPCSTR path)
{
    if (!path || !*path) return CString();
    CString folder(path);
    const int slash = folder.ReverseFind('\\') > folder.ReverseFind('/') ? folder.ReverseFind('\\')
                                                                          : folder.ReverseFind('/');
    folder = slash < 0 ? CString(".") : folder.Left(slash + 1);
    char aside[MAX_PATH + 16] = "";
    if (folder.GetLength() > MAX_PATH - 14 || !GetTempFileName(folder, "cx", 0, aside)) return CString();
    return CString(aside);
}

bool replaceBy(LPCSTR aside, LPCSTR path)
{
    if (std::rename(win32HostPath(aside).c_str(), win32HostPath(path).c_str()) == 0) return true;
    DeleteFile(aside);
    return false;
}

bool writeWholeFile(LPCSTR path, const std::string& bytes)
{
    const CString aside = asideOf(path);
    if (aside.IsEmpty()) return false;
    FILE* file = std::fopen(win32HostPath(aside).c_str(), "wb");
    bool written = file && std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    if (file && std::fclose(file) != 0) written = false;
    if (!written) {
        DeleteFile(aside);
        return false;
    }
    return replaceBy(aside, path);
}

bool readWholeFile(LPCSTR path, std::string& bytes)
{
    bytes.clear();
    if (!path || !*path) return false;
    FILE* file = std::fopen(win32HostPath(path).c_str(), "rb");
    if (!file) return false;
    char buffer[65536];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, got);
    const bool ok = !std::ferror(file);
    std::fclose(file);
    return ok;
}

} // namespace catx
