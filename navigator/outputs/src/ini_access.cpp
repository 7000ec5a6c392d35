// Typed access to the navigator's settings files (private profiles), and the decimal
// reading that settings written by other programs need: they are read digit by digit, so
// no locale decides what a decimal separator is and no long digit run overflows.
#include "cnavi/nav_utils.h"

#include <cstdio>

namespace cnavi {

void IniGetString(LPCSTR file, CString& value, LPCSTR section, LPCSTR key, LPCSTR defaultText)
{
    char buffer[256];
    ::GetPrivateProfileString(section, key, defaultText != nullptr ? defaultText : "", buffer, sizeof buffer, file);
    value = buffer;
}

void IniWriteString(LPCSTR file, LPCSTR value, LPCSTR section, LPCSTR key)
{
    ::WritePrivateProfileString(section, key, value, file);
}

int IniGetInt(LPCSTR file, LPCSTR section, LPCSTR key, int defaultValue)
{
    return int(::GetPrivateProfileInt(section, key, defaultValue, file));
}

void IniWriteInt(LPCSTR file, int value, LPCSTR section, LPCSTR key)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    ::WritePrivateProfileString(section, key, text, file);
}

namespace {

// "%.4f" with a point whatever the host's locale says.
CString fourDecimals(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.4f", value);
    for (char* c = text; *c != '\0'; ++c)
        if (*c == ',') *c = '.';
    return text;
}

} // namespace

void IniWriteDouble(LPCSTR file, double value, LPCSTR section, LPCSTR key)
{
    ::WritePrivateProfileString(section, key, fourDecimals(value), file);
}

double ReadDecimalText(LPCSTR text)
{
    if (text == nullptr) return 0;
    const char* p = text;
    while (*p == ' ' || *p == '\t') ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = *p++ == '-';
    // Digits past what a double holds change nothing: the whole part stops growing near
    // the largest value, and fraction digits count only while they are significant.
    double value = 0;
    for (; *p >= '0' && *p <= '9'; ++p)
        if (value < 1e300) value = value * 10 + (*p - '0');
    if (*p == '.') {
        unsigned long long fraction = 0, scale = 1;
        for (++p; *p >= '0' && *p <= '9'; ++p)
            if (scale < 100000000000000000ULL) {
                fraction = fraction * 10 + unsigned(*p - '0');
                scale *= 10;
            }
        value += double(fraction) / double(scale);
    }
    return negative ? -value : value;
}

double IniGetDouble(LPCSTR file, LPCSTR section, LPCSTR key, double defaultValue)
{
    CString text;
    IniGetString(file, text, section, key, fourDecimals(defaultValue));
    return ReadDecimalText(text);
}

void GetBrandName(CString& name, LPCSTR brandCode, LPCSTR file)
{
    IniGetString(file, name, "BRANDS", brandCode, "");
}

} // namespace cnavi
