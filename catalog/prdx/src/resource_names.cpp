// Data-type names and units from a catalogue's resource file (a profile file).
#include <windows.h>

#include "export_support.h"

namespace prdx {
namespace {

void lookUp(const CPrdxCat& cat, const char* sectionSuffix, const char* key, int room, CString& value)
{
    char buffer[64];
    CString section;
    section.Format("%s_%s", (LPCSTR)cat.m_strCode, sectionSuffix);
    if (GetPrivateProfileString(section, key, "", buffer, DWORD(room + 1), cat.m_strResourceFile) > 0 && buffer[0])
        value = buffer;
    section.Format("%s_%s_%s", (LPCSTR)cat.m_strResourceKey, (LPCSTR)cat.m_strCode, sectionSuffix);
    if (GetPrivateProfileString(section, key, "", buffer, DWORD(room + 1), cat.m_strResourceFile) > 0 && buffer[0])
        value = buffer;
}

} // namespace

void applyResourceNames(const CPrdxCat& cat, int number, CString* name, CString* unit)
{
    if (cat.m_strResourceFile.IsEmpty()) return;
    char key[16];
    std::snprintf(key, sizeof key, "%04d", number);
    if (name != nullptr) lookUp(cat, "DATA", key, 30, *name);
    if (unit != nullptr) lookUp(cat, "UNIT", key, 6, *unit);
}

} // namespace prdx
