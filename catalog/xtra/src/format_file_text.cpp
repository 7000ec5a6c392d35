// The text of format files (see format_file_text.h).
#include "format_file_text.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace xtra {

long formatNumberAt(const std::string& line, size_t position)
{
    if (position >= line.size()) return 0;
    const char* p = line.c_str() + position;
    while (*p == ' ') ++p;
    bool negative = false;
    if (*p == '-' || *p == '+') negative = *p++ == '-';
    long value = 0;
    while (*p >= '0' && *p <= '9') value = std::min(value * 10 + (*p++ - '0'), 0xFFFFL);
    return negative ? -value : value;
}

bool nextFormatLine(std::istream& in, std::string& line, size_t room)
{
    if (!std::getline(in, line)) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() > room) line.resize(room);
    return true;
}

std::string formatFilterText(const std::string& line)
{
    std::string filter = line.size() > formatThirdAt ? line.substr(formatThirdAt) : std::string();
    if (!filter.empty() && filter.back() == '@') filter.pop_back();
    return filter;
}

namespace {

std::string threeDigits(long value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%03ld", std::clamp(value, 0L, 999L));
    return text;
}

} // namespace

std::string formatFieldLine(const CString& name, long location, long length, FormatThird kind, long index,
                            const CString& filter)
{
    std::string line(static_cast<const char*>(name), std::min<size_t>(size_t(name.GetLength()), formatNameWidth));
    line.resize(formatNameWidth, ' ');
    line += "@" + threeDigits(location) + "@" + threeDigits(length) + "@";
    if (kind == FormatThird::filter)
        line += static_cast<const char*>(filter);
    else
        line += threeDigits(kind == FormatThird::index ? index : 0);
    return line + "@\r\n";
}

std::string formatHeader(long type, char separator, long recordLength)
{
    char text[128];
    // "SEP=" and the separator left-justified in 10 characters; no separator, no character.
    const char sep[2] = {separator, 0};
    std::snprintf(text, sizeof text, "VERSION=%ld\r\nTYPE=%-3ld\r\nSEP=%-10s\r\nSTRUCT=%-3ld\r\n", formatFileVersion, type,
                  sep, recordLength);
    return text;
}

} // namespace xtra
