// What the kernel's file, folder and profile functions share about the host: its error
// codes, the Windows directory, and copying a path out to a caller's buffer.
#pragma once

#include <string>

#include "win32/types.h"

namespace kernel32 {

// The Win32 error code that stands for a POSIX errno value.
DWORD win32ErrorFromErrno(int err);

// Sets the last error for a failed call on `hostPath`: ENOENT becomes "file not found"
// when the file's folder exists and "path not found" when it does not, as Windows says.
void setLastErrorForPath(int err, const std::string& hostPath);

// The host path (UTF-8, no trailing '/') of the Windows directory, created when missing.
std::string windowsDirectoryHost();
// The same path as it is set, without looking at the disk.
std::string windowsDirectorySetting();

// The folder part of a host path ("." for a bare name) and the name after the last '/'.
std::string hostFolderOf(const std::string& hostPath);
std::string hostNameOf(const std::string& hostPath);

// Copies `text` to `buffer` as the path-returning functions of Windows do: when it fits
// with its NUL, returns its length; otherwise leaves the buffer alone and returns the
// size needed, NUL included.
DWORD copyPathOut(const std::string& text, LPSTR buffer, DWORD size);

// Windows-1252 form of a host path, '/' kept as the separator.
std::string hostPathToAnsi(const std::string& hostPath);

} // namespace kernel32

namespace kernel32 {

// A Windows-style path in the host's spelling without touching the disk: drive letter
// dropped, '\' made '/', code page converted to UTF-8.
std::string hostSpelling(const char* windowsPath);

// The absolute Windows-1252 form of a path ('/'-separated, "." and ".." folded away).
std::string fullPathAnsi(const char* windowsPath);

// Replaces each component of a host path that does not exist under its spelling by the
// existing name that differs only in letter case.
std::string resolveHostCase(const std::string& hostPath);

// True when the path names no folder and no drive: a bare file name.
bool isBareFileName(const char* windowsPath);

} // namespace kernel32
