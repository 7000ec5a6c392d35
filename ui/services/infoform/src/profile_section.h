// Numbered profile keys ("INFO3") and a whole section built as one block of "key=value"
// lines, so that it is written in one step: a refused write leaves the old section whole.
#pragma once

#include <afxwin.h>

#include <cstdio>
#include <string>

namespace infoform {

// Every value is read into a buffer of this size: at most 255 characters.
constexpr DWORD valueSize = 256;

// The key of `pattern` ("VAL%d") for number `number`.
inline CString numberedKey(const char* pattern, int number)
{
    char name[32];
    std::snprintf(name, sizeof name, pattern, number);
    return name;
}

class SectionBlock {
public:
    void add(const CString& key, const CString& value)
    {
        block_ += std::string(key) + "=" + std::string(value);
        block_ += '\0';
    }
    // Replaces the section by the lines added; FALSE when the profile refused it (a value
    // holding a line break, a file that cannot be written).
    BOOL write(LPCTSTR section, LPCTSTR file) const
    {
        const std::string lines = block_ + '\0';
        return WritePrivateProfileSection(section, lines.c_str(), file);
    }

private:
    std::string block_;
};

} // namespace infoform
