// CTime and CTimeSpan: construction from calendar fields, the fields back, formatting and
// their 32-bit archive form.
#include <cstring>

#include "afx.h"

CTime PASCAL CTime::GetCurrentTime() { return CTime(::time(NULL)); }

CTime::CTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec, int nDST)
{
    struct tm fields = {};
    fields.tm_year = nYear - 1900;
    fields.tm_mon = nMonth - 1;
    fields.tm_mday = nDay;
    fields.tm_hour = nHour;
    fields.tm_min = nMin;
    fields.tm_sec = nSec;
    fields.tm_isdst = nDST;
    m_time = mktime(&fields);
}

CTime::CTime(const SYSTEMTIME& sysTime, int nDST)
    : CTime(sysTime.wYear, sysTime.wMonth, sysTime.wDay, sysTime.wHour, sysTime.wMinute, sysTime.wSecond, nDST)
{
}

// FILETIME counts 100 ns steps since 1601 in universal time.
CTime::CTime(const FILETIME& fileTime, int)
{
    unsigned long long ticks = (unsigned long long)fileTime.dwHighDateTime << 32 | fileTime.dwLowDateTime;
    m_time = time_t(ticks / 10000000ull) - time_t(11644473600ll);
}

struct tm* CTime::GetGmtTm(struct tm* ptm) const
{
    static thread_local struct tm shared;
    struct tm* to = ptm != NULL ? ptm : &shared;
    return gmtime_r(&m_time, to);
}

struct tm* CTime::GetLocalTm(struct tm* ptm) const
{
    static thread_local struct tm shared;
    struct tm* to = ptm != NULL ? ptm : &shared;
    return localtime_r(&m_time, to);
}

namespace {
struct tm localFields(time_t t)
{
    struct tm fields = {};
    localtime_r(&t, &fields);
    return fields;
}

// Rewrites the codes whose meaning differs between the Windows and the GNU C library: %c,
// %x and %X in the default locale, and the '#' flag (no leading zeros, long date form).
CString windowsFormat(LPCTSTR pFormat)
{
    CString out;
    for (const char* p = pFormat; *p != '\0'; ++p) {
        if (*p != '%') {
            out += *p;
            continue;
        }
        bool alternate = p[1] == '#';
        char code = alternate ? p[2] : p[1];
        if (code == '\0') break;
        p += alternate ? 2 : 1;
        switch (code) {
        case 'c': out += alternate ? "%A, %B %-d, %Y %H:%M:%S" : "%m/%d/%y %H:%M:%S"; break;
        case 'x': out += alternate ? "%A, %B %-d, %Y" : "%m/%d/%y"; break;
        case 'X': out += "%H:%M:%S"; break;
        case 'd': case 'H': case 'I': case 'j': case 'm': case 'M': case 'S':
        case 'U': case 'w': case 'W': case 'y':
            out += alternate ? "%-" : "%";
            out += code;
            break;
        case 'a': case 'A': case 'b': case 'B': case 'p': case 'Y': case 'z': case 'Z': case '%':
            out += '%';
            out += code;
            break;
        default: break;  // not a code of the Windows library: nothing is written
        }
    }
    return out;
}

CString formatFields(const struct tm& fields, LPCTSTR pFormat)
{
    if (pFormat == NULL || *pFormat == '\0') return CString();
    CString format = windowsFormat(pFormat);
    CString out;
    for (int size = 256; size <= 65536; size *= 4) {
        size_t n = strftime(out.GetBuffer(size), size_t(size), format, &fields);
        out.ReleaseBuffer(int(n));
        if (n > 0) break;
    }
    return out;
}
} // namespace

int CTime::GetYear() const { return localFields(m_time).tm_year + 1900; }
int CTime::GetMonth() const { return localFields(m_time).tm_mon + 1; }
int CTime::GetDay() const { return localFields(m_time).tm_mday; }
int CTime::GetHour() const { return localFields(m_time).tm_hour; }
int CTime::GetMinute() const { return localFields(m_time).tm_min; }
int CTime::GetSecond() const { return localFields(m_time).tm_sec; }
int CTime::GetDayOfWeek() const { return localFields(m_time).tm_wday + 1; }

CString CTime::Format(LPCTSTR pFormat) const { return formatFields(localFields(m_time), pFormat); }

CString CTime::FormatGmt(LPCTSTR pFormat) const
{
    struct tm fields = {};
    gmtime_r(&m_time, &fields);
    return formatFields(fields, pFormat);
}

CString CTimeSpan::Format(LPCTSTR pFormat) const
{
    CString out;
    for (const char* p = pFormat != NULL ? pFormat : ""; *p != '\0'; ++p) {
        if (*p != '%' || p[1] == '\0') {
            out += *p;
            continue;
        }
        CString piece;
        switch (*++p) {
        case 'D': piece.Format("%ld", GetDays()); break;
        case 'H': piece.Format("%02d", GetHours()); break;
        case 'M': piece.Format("%02d", GetMinutes()); break;
        case 'S': piece.Format("%02d", GetSeconds()); break;
        default: piece = *p; break;
        }
        out += piece;
    }
    return out;
}

// Both are kept in archives as 32-bit second counts.
CArchive& operator<<(CArchive& ar, CTime time) { return ar << DWORD(time.m_time); }

CArchive& operator>>(CArchive& ar, CTime& rTime)
{
    DWORD value;
    ar >> value;
    rTime.m_time = time_t(LONG(value));
    return ar;
}

CArchive& operator<<(CArchive& ar, CTimeSpan timeSpan) { return ar << DWORD(timeSpan.m_timeSpan); }

CArchive& operator>>(CArchive& ar, CTimeSpan& rTimeSpan)
{
    DWORD value;
    ar >> value;
    rTimeSpan.m_timeSpan = time_t(LONG(value));
    return ar;
}
