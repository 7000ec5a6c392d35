// catcopy's routines: the newest write time of a folder tree, the newest catalogue utility
// folder on the fixed and network drives, and the copy of a tree. Folders end with a
// backslash and are Windows paths the layer maps (drive letters through its drive table).
#pragma once

#include <cstdint>
#include <string>

namespace catcopy {

// The utility folders, relative to a drive's root.
extern const char kPreviousUtilFolder[];  // "KEV\LEGACYPLAN\cat\utl\"
extern const char kCurrentUtilFolder[];   // "KEV\Busplan\cat\utl\"

// Last-write times as FILETIME counts (100 ns since 1601); 0 for "no file".
using WriteTime = uint64_t;

// 1 and the newest last-write time of any file in the tree (0 when it holds none), 0 when
// the folder cannot be listed. Links to folders are not followed.
int NewestWriteTime(const std::string& folder, WriteTime& time);

// 1 when a drive's `relativeFolder` holds the newest file of all fixed and network drives
// (the first drive of the table's order wins a tie); `path` and `time` then tell which.
int FindNewestUtilFolder(const char* relativeFolder, std::string& path, WriteTime& time);

// Copies the files of `source` into `destination` (made, one level, when missing),
// overwriting, and its folders the same way; files only in the destination stay. 1 after
// copying, 0 when the source cannot be listed. Links to folders are not followed.
int CopyTree(const std::string& source, const std::string& destination);

// The program: exit code 1 without an argument, else 0 (the argument names the target
// drive, by its letter or by a folder of the drive table).
int RunCatcopy(int argc, const char* const* argv);

// The drive root ("D:\") of a path: its own letter, else the table's drive whose folder
// holds it (the deepest), else C:.
std::string TargetDriveRoot(const std::string& argument);

} // namespace catcopy
