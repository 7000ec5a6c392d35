// Dates and times in the user's regional pictures, from section "intl" of the user profile
// (WIN.INI), formatted by the class library's time codes: never by the host's locale.
#include "cnavi/nav_utils.h"

#include <cctype>
#include <cstdio>
#include <cstring>

namespace cnavi {
namespace {

CString intlValue(LPCSTR key, LPCSTR defaultText, DWORD size)
{
    char buffer[256];
    ::GetProfileString("intl", key, defaultText, buffer, size);
    return buffer;
}

char lower(char c) { return char(std::tolower(static_cast<unsigned char>(c))); }

} // namespace

CString DateCodeFromPicture(char letter, int runLength)
{
    switch (lower(letter)) {
    case 'd': return runLength == 1 || runLength == 2 ? "%d" : runLength == 3 ? "%a" : "%A";
    case 'm': return runLength == 1 || runLength == 2 ? "%m" : runLength == 3 ? "%b" : "%B";
    case 'y': return runLength == 1 || runLength == 2 ? "%y" : "%Y";
    default: return CString();
    }
}

void FormatLongDate(const CTime& time, CString& text, BOOL)
{
    const CString picture = intlValue("sLongDate", "", 256);
    text.Empty();
    if (picture.IsEmpty()) return;
    CString format;
    const char* p = picture;
    while (*p != '\0') {
        if (*p == '"') {
            const char* close = std::strchr(p + 1, '"');
            const char* end = close != nullptr ? close : p + std::strlen(p);
            for (const char* q = p + 1; q < end; ++q) format += *q == '%' ? CString("%%") : CString(*q);
            p = close != nullptr ? close + 1 : end;
        } else if (lower(*p) == 'd' || lower(*p) == 'm' || lower(*p) == 'y') {
            int run = 1;
            while (lower(p[run]) == lower(*p)) ++run;
            format += DateCodeFromPicture(*p, run);
            p += run;
        } else {
            // A "%" of the picture is a character of the date, not a code of the format.
            format += *p == '%' ? CString("%%") : CString(*p);
            ++p;
        }
    }
    text = time.Format(format);
}

void FormatTimeText(const CTime& time, CString& text, BOOL withSeconds)
{
    const bool twentyFour = intlValue("iTime", "1", 256) != "0";
    CString separator = intlValue("sTime", ":", 32);
    if (separator.IsEmpty()) separator = ":";
    int hour = time.GetHour();
    const CString suffix = intlValue(hour > 11 || twentyFour ? "s2359" : "s1159", "", 32);
    if (!twentyFour && hour > 12) hour -= 12;
    char number[16];
    std::snprintf(number, sizeof number, "%d", hour);
    text = number;
    std::snprintf(number, sizeof number, "%02d", time.GetMinute());
    text += separator + number;
    if (withSeconds) {
        std::snprintf(number, sizeof number, "%02d", time.GetSecond());
        text += separator + number;
    }
    text += suffix;
}

} // namespace cnavi
