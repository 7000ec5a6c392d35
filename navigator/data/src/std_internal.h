// What the standard-table files share inside the library: the one work buffer, checked
// file reads and writes that never throw, key upper-casing and the zone bias.
#pragma once

#include <cstddef>
#include <cstdint>

#include "navdata/std_table.h"

namespace stdtab {

// The 61440-byte work buffer shared by every table (plus one byte so a field at the very
// end can be ended). Valid while at least one table lives.
BYTE* workBuffer();
void addBufferUser();
void dropBufferUser();

bool isOpen(const CFile& file);
// The file's length, or 0 when it cannot be told.
DWORD fileLength(CFile& file);
// Reads exactly size bytes at offset; false on a short read or an error.
bool readAt(CFile& file, uint64_t offset, void* to, size_t size);
// Writes size bytes at offset; false on any error.
bool writeAt(CFile& file, uint64_t offset, const void* from, size_t size);
// Reads up to size bytes from the current position; -1 on an error.
long readSome(CFile& file, void* to, size_t size);

// Upper-cases in place with the kernel's Windows-1252 rules (accented letters included).
void upperCase(char* text, size_t length);
// The local zone's bias now, in seconds (UTC = local + bias).
LONG zoneBiasSeconds();
// True when the file exists and is read-only.
bool isReadOnlyFile(LPCTSTR path);

} // namespace stdtab
