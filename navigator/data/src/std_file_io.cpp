// Checked file access for the standard tables. The class library's files throw on errors;
// a table treats any error as "the index cannot be used", so these turn them into false.
#include <limits>

#include "std_internal.h"

namespace stdtab {

namespace {
BYTE* sharedBuffer = nullptr;
WORD bufferUsers = 0;

bool seekTo(CFile& file, uint64_t offset)
{
    if (offset > uint64_t(std::numeric_limits<LONG>::max())) return false;
    return file.Seek(LONG(offset), CFile::begin) == LONG(offset);
}
} // namespace

BYTE* workBuffer() { return sharedBuffer; }

void addBufferUser()
{
    if (bufferUsers++ == 0) sharedBuffer = new BYTE[STD_BUFFER_SIZE + 1];
}

void dropBufferUser()
{
    if (bufferUsers == 0) return;
    if (--bufferUsers == 0) {
        delete[] sharedBuffer;
        sharedBuffer = nullptr;
    }
}

bool isOpen(const CFile& file) { return file.m_hFile != UINT(CFile::hFileNull); }

DWORD fileLength(CFile& file)
{
    if (!isOpen(file)) return 0;
    try {
        return file.GetLength();
    } catch (CException* e) {
        e->Delete();
        return 0;
    }
}

bool readAt(CFile& file, uint64_t offset, void* to, size_t size)
{
    if (!isOpen(file) || size > std::numeric_limits<UINT>::max()) return false;
    try {
        return seekTo(file, offset) && file.Read(to, UINT(size)) == size;
    } catch (CException* e) {
        e->Delete();
        return false;
    }
}

bool writeAt(CFile& file, uint64_t offset, const void* from, size_t size)
{
    if (!isOpen(file) || size > std::numeric_limits<UINT>::max()) return false;
    try {
        if (!seekTo(file, offset)) return false;
        file.Write(from, UINT(size));
        return true;
    } catch (CException* e) {
        e->Delete();
        return false;
    }
}

long readSome(CFile& file, void* to, size_t size)
{
    if (!isOpen(file)) return -1;
    try {
        return long(file.Read(to, UINT(size)));
    } catch (CException* e) {
        e->Delete();
        return -1;
    }
}

void upperCase(char* text, size_t length) { CharUpperBuff(text, DWORD(length)); }

LONG zoneBiasSeconds()
{
    TIME_ZONE_INFORMATION zone{};
    const DWORD which = GetTimeZoneInformation(&zone);
    LONG minutes = zone.Bias;
    if (which == TIME_ZONE_ID_DAYLIGHT) minutes += zone.DaylightBias;
    else if (which == TIME_ZONE_ID_STANDARD) minutes += zone.StandardBias;
    return minutes * 60;
}

bool isReadOnlyFile(LPCTSTR path)
{
    const DWORD attributes = GetFileAttributes(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
}

} // namespace stdtab
