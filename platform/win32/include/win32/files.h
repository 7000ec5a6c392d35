// KERNEL32 files: the old-style _lopen family, OpenFile, file enumeration and attributes,
// disk space and temporary files.
//
// Paths may use '\' or '/'; a drive letter is accepted and ignored; a name that is not
// found under its exact spelling is looked up without regard to case in its folder.
#pragma once

#include "win32/types.h"

#define OF_READ 0x00000000
#define OF_WRITE 0x00000001
#define OF_READWRITE 0x00000002
#define OF_SHARE_COMPAT 0x00000000
#define OF_SHARE_EXCLUSIVE 0x00000010
#define OF_SHARE_DENY_WRITE 0x00000020
#define OF_SHARE_DENY_READ 0x00000030
#define OF_SHARE_DENY_NONE 0x00000040
#define OF_PARSE 0x00000100
#define OF_DELETE 0x00000200
#define OF_VERIFY 0x00000400
#define OF_CANCEL 0x00000800
#define OF_CREATE 0x00001000
#define OF_PROMPT 0x00002000
#define OF_EXIST 0x00004000
#define OF_REOPEN 0x00008000

#define OFS_MAXPATHNAME 128
typedef struct _OFSTRUCT {
    BYTE cBytes;
    BYTE fFixedDisk;
    WORD nErrCode;
    WORD Reserved1;
    WORD Reserved2;
    CHAR szPathName[OFS_MAXPATHNAME];
} OFSTRUCT, *LPOFSTRUCT, *POFSTRUCT;

// Last-error codes of the file functions beyond those every part of the layer sets.
#define ERROR_NOT_SAME_DEVICE 17L
#define MOVEFILE_REPLACE_EXISTING 0x00000001
#define MOVEFILE_COPY_ALLOWED 0x00000002
#define MOVEFILE_WRITE_THROUGH 0x00000008
#define ERROR_BUFFER_OVERFLOW 111L
#define ERROR_NEGATIVE_SEEK 131L
#define ERROR_DIR_NOT_EMPTY 145L
#define ERROR_FILENAME_EXCED_RANGE 206L
#define ERROR_DIRECTORY 267L

// Kinds of drive: on this system, the kind of mount that holds a path.
#define DRIVE_UNKNOWN 0
#define DRIVE_NO_ROOT_DIR 1
#define DRIVE_REMOVABLE 2
#define DRIVE_FIXED 3
#define DRIVE_REMOTE 4
#define DRIVE_CDROM 5
#define DRIVE_RAMDISK 6

#define FILE_BEGIN 0
#define FILE_CURRENT 1
#define FILE_END 2

#define FILE_ATTRIBUTE_READONLY 0x00000001
#define FILE_ATTRIBUTE_HIDDEN 0x00000002
#define FILE_ATTRIBUTE_SYSTEM 0x00000004
#define FILE_ATTRIBUTE_DIRECTORY 0x00000010
#define FILE_ATTRIBUTE_ARCHIVE 0x00000020
#define FILE_ATTRIBUTE_NORMAL 0x00000080
#define FILE_ATTRIBUTE_TEMPORARY 0x00000100
// A link to another place (on this system, a symbolic link): set in the find data beside
// the attributes of what the link reaches, so that a walk through folders can leave links alone.
#define FILE_ATTRIBUTE_REPARSE_POINT 0x00000400
#define INVALID_FILE_ATTRIBUTES ((DWORD)-1)

typedef struct _WIN32_FIND_DATAA {
    DWORD dwFileAttributes;
    FILETIME ftCreationTime;
    FILETIME ftLastAccessTime;
    FILETIME ftLastWriteTime;
    DWORD nFileSizeHigh;
    DWORD nFileSizeLow;
    DWORD dwReserved0;
    DWORD dwReserved1;
    CHAR cFileName[MAX_PATH];
    CHAR cAlternateFileName[14];
} WIN32_FIND_DATA, WIN32_FIND_DATAA, *LPWIN32_FIND_DATA, *PWIN32_FIND_DATA;

extern "C" {

HFILE WINAPI _lopen(LPCSTR path, int mode);
HFILE WINAPI _lcreat(LPCSTR path, int attributes);
UINT WINAPI _lread(HFILE file, LPVOID buffer, UINT bytes);
UINT WINAPI _lwrite(HFILE file, LPCSTR buffer, UINT bytes);
LONG WINAPI _llseek(HFILE file, LONG offset, int origin);
HFILE WINAPI _lclose(HFILE file);
HFILE WINAPI OpenFile(LPCSTR path, LPOFSTRUCT info, UINT style);

HANDLE WINAPI FindFirstFile(LPCSTR pattern, LPWIN32_FIND_DATA data);
BOOL WINAPI FindNextFile(HANDLE find, LPWIN32_FIND_DATA data);
BOOL WINAPI FindClose(HANDLE find);

DWORD WINAPI GetFileAttributes(LPCSTR path);
BOOL WINAPI DeleteFile(LPCSTR path);
BOOL WINAPI CopyFile(LPCSTR from, LPCSTR to, BOOL failIfExists);
BOOL WINAPI MoveFile(LPCSTR from, LPCSTR to);
BOOL WINAPI MoveFileEx(LPCSTR from, LPCSTR to, DWORD flags);
BOOL WINAPI CreateDirectory(LPCSTR path, LPSECURITY_ATTRIBUTES security);
BOOL WINAPI RemoveDirectory(LPCSTR path);
DWORD WINAPI GetCurrentDirectory(DWORD size, LPSTR buffer);
BOOL WINAPI SetCurrentDirectory(LPCSTR path);
DWORD WINAPI GetFullPathName(LPCSTR path, DWORD size, LPSTR buffer, LPSTR* filePart);

UINT WINAPI GetDriveType(LPCSTR rootPath);

// The times of an open file (an HFILE given as a handle), each pointer may be NULL. The
// creation time is the file's birth time where the file system keeps one, else its last
// write. ERROR_INVALID_HANDLE for a handle that is no open file.
BOOL WINAPI GetFileTime(HANDLE file, LPFILETIME creation, LPFILETIME lastAccess, LPFILETIME lastWrite);

// The drive table is $BUSPLAN_DRIVES, "C=/folder;D=/other" (each letter the root of its
// folder), else one drive C: at "/". A path that begins with a letter of the table starts
// in that letter's folder wherever the layer maps paths; other letters are dropped.
// GetLogicalDriveStrings answers the roots of the table's drives, "C:\" NUL "D:\" NUL ...
// NUL, in the table's order: the length written without the final NUL, or, when `size` is
// too small, the size the list needs with it (the buffer is then left alone).
extern "C" BUSPLAN_EXPORT DWORD WINAPI GetLogicalDriveStrings(DWORD size, LPSTR buffer);
BOOL WINAPI GetDiskFreeSpace(LPCSTR root, LPDWORD sectorsPerCluster, LPDWORD bytesPerSector,
                             LPDWORD freeClusters, LPDWORD totalClusters);
DWORD WINAPI GetTempPath(DWORD size, LPSTR buffer);
UINT WINAPI GetTempFileName(LPCSTR folder, LPCSTR prefix, UINT unique, LPSTR tempFileName);

} // extern "C"

// Layer helper (not Win32): the POSIX path that a Windows-style path names, with the
// case-insensitive lookup applied to its existing parts.
#include <string>
BUSPLAN_EXPORT std::string win32HostPath(const char* windowsPath);

// Layer helpers (not Win32): one open file shared by the HFILE calls and the class
// library's files, as a Win32 file handle is. win32FileFromDescriptor makes an HFILE of a
// host descriptor, which then belongs to the handle (_lclose closes it); HFILE_ERROR when
// the descriptor is negative or the table is full. win32DescriptorOfFile answers the
// descriptor of an open HFILE, -1 for any other value. win32DetachFile drops an open
// HFILE and hands its descriptor back unclosed, -1 for any other value.
BUSPLAN_EXPORT HFILE win32FileFromDescriptor(int descriptor);
BUSPLAN_EXPORT int win32DescriptorOfFile(HFILE file);
BUSPLAN_EXPORT int win32DetachFile(HFILE file);
