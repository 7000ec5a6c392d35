// Who may use a database file: the open modes and the record-type locks of every task of
// every process. Tasks of this process are arbitrated in memory; processes through
// open-file-description locks on bytes far beyond the end of the file, which the kernel
// frees when a process ends and which SQLite's own locks never touch.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace rdm {

struct SharedFile;

// Opens the file for a holder in exclusive or shared mode. RDM_OKAY with file set;
// RDM_NOFILE when it cannot be opened; RDM_UNAVAIL when another holder's mode conflicts;
// RDM_READONLY for an exclusive open of a file that cannot be written.
int acquireFile(const std::string& path, bool exclusive, const void* holder, SharedFile*& file);
// Frees the holder's record-type locks and its open; the last holder closes the file.
void releaseFile(SharedFile* file, const void* holder);
bool fileIsWritable(const SharedFile* file);
// Reads size bytes at offset 0 of the file; false when the file is shorter.
bool readFileStart(const SharedFile* file, uint8_t* buffer, size_t size);

// Record-type locks: RDM_OKAY, RDM_UNAVAIL when another holder conflicts.
int lockRecordType(SharedFile* file, int typeIndex, bool write, const void* holder);
// RDM_OKAY, or RDM_NOTLOCKED when the holder had no lock on the type.
int freeRecordType(SharedFile* file, int typeIndex, const void* holder);
void freeAllRecordTypes(SharedFile* file, const void* holder);
bool holdsWriteLock(const SharedFile* file, int typeIndex, const void* holder);

} // namespace rdm
