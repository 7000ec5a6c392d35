// Typed access to the navigator's settings files (private profiles), and the decimal
// reading that settings written by other programs need: they are read digit by digit, so
// no locale decides what a decimal separator is and no long digit run overflows.
#include "cnavi/nav_utils.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <strings.h>
#include <vector>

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

namespace {

// The key names of a section, each ended by a zero (the last one too); the buffer grows
// until they fit.
std::vector<char> sectionKeyNames(LPCSTR file, LPCSTR section)
{
    std::vector<char> names(4096);
    for (;;) {
        const DWORD length = ::GetPrivateProfileString(section, nullptr, "", names.data(), DWORD(names.size()), file);
        if (length + 2 < names.size()) {
            names.resize(length + 1);
            names.back() = '\0';
            return names;
        }
        names.resize(names.size() * 2);
    }
}

// n of a key "<prefix><n>" (the prefix in any case), 0 when the key is not one. Numbers
// past an int's range count as the largest.
int numberAfterPrefix(const char* key, LPCSTR prefix)
{
    const size_t length = std::strlen(prefix);
    if (::strncasecmp(key, prefix, length) != 0 || key[length] == '\0') return 0;
    long long number = 0;
    for (const char* digit = key + length; *digit != '\0'; ++digit) {
        if (*digit < '0' || *digit > '9') return 0;
        number = std::min<long long>(number * 10 + (*digit - '0'), INT_MAX);
    }
    return int(number);
}

} // namespace

int IniDeclaredCount(LPCSTR file, LPCSTR section, LPCSTR countKey, std::initializer_list<LPCSTR> prefixes)
{
    const int declared = IniGetInt(file, section, countKey, 0);
    if (declared <= 0) return 0;
    int highest = 0;
    const std::vector<char> names = sectionKeyNames(file, section);
    for (size_t at = 0; at + 1 < names.size(); at += std::strlen(names.data() + at) + 1)
        for (LPCSTR prefix : prefixes) highest = std::max(highest, numberAfterPrefix(names.data() + at, prefix));
    return std::min(declared, highest);
}

void GetBrandName(CString& name, LPCSTR brandCode, LPCSTR file)
{
    IniGetString(file, name, "BRANDS", brandCode, "");
}

} // namespace cnavi
