// The brands' product-code tables: levels read once per brand, each section read whole.
#include "cnavi/pm3_codes.h"

#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

namespace cnavi {

namespace {

struct LevelShape {
    LPCSTR section;
    int length;
};
const LevelShape kLevelShapes[CPm3Codes::kLevels] = {{"FIRST", 2}, {"SECOND", 4}, {"THIRD", 5}, {"FOURTH", 6}};

// Values are read as the profile reader gives them: at most 255 characters, and a value in
// double quotes without them.
const int kValueLength = 255;

CString ProfileValue(CString value)
{
    if (value.GetLength() > kValueLength) value = value.Left(kValueLength);
    if (value.GetLength() >= 2 && value[0] == '"' && value[value.GetLength() - 1] == '"')
        value = value.Mid(1, value.GetLength() - 2);
    return value;
}

// The lines "key=value" of a whole section, read in one call.
std::vector<CString> SectionLines(LPCSTR section, const CString& file)
{
    std::vector<char> buffer(4096);
    for (;;) {
        const DWORD length = ::GetPrivateProfileSection(section, buffer.data(), DWORD(buffer.size()), file);
        if (length + 2 < buffer.size()) break;
        // Sections of more than a billion bytes are read no further.
        if (buffer.size() >= (size_t(1) << 30)) break;
        buffer.resize(buffer.size() * 2);
    }
    std::vector<CString> lines;
    for (const char* line = buffer.data(); *line != '\0'; line += std::strlen(line) + 1) lines.emplace_back(line);
    return lines;
}

// The number of an "ITEM_<n>" key (any case, blanks around), or 0 for any other key.
long ItemNumber(CString key)
{
    key.TrimLeft();
    key.TrimRight();
    if (key.GetLength() < 6 || key.Left(5).CompareNoCase("ITEM_") != 0) return 0;
    const CString digits = key.Mid(5);
    for (int i = 0; i < digits.GetLength(); ++i)
        if (digits[i] < '0' || digits[i] > '9') return 0;
    if (digits.GetLength() > 10) return 0;
    const long long number = std::atoll(digits);
    return number > 0 && number <= 0x7FFFFFFF ? long(number) : 0;
}

std::string Key(const CString& text) { return std::string(static_cast<LPCSTR>(text), size_t(text.GetLength())); }

} // namespace

CPm3Codes::CPm3Codes() = default;

CPm3Codes::~CPm3Codes() = default;

int CPm3Codes::LevelOfCode(const CString& code)
{
    for (int level = 0; level < kLevels; ++level)
        if (code.GetLength() == kLevelShapes[level].length) return level;
    return -1;
}

CString CPm3Codes::ParentKey(int brand, const CString& code)
{
    const int level = LevelOfCode(code);
    if (level < 0) return CString();
    if (level == 0) {
        CString key;
        key.Format("MYFATHER/%d", brand);
        return key;
    }
    return code.Left(kLevelShapes[level - 1].length);
}

LPCSTR CPm3Codes::SectionOfLevel(int level)
{
    return level >= 0 && level < kLevels ? kLevelShapes[level].section : "";
}

int CPm3Codes::CodeLengthOfLevel(int level)
{
    return level >= 0 && level < kLevels ? kLevelShapes[level].length : 0;
}

void CPm3Codes::SetNewMarker(const CString& marker)
{
    m_strNewMarker = marker;
    m_strNewMarker.MakeUpper();
}

void CPm3Codes::SetBrandCount(int brands)
{
    m_levelsRead.RemoveAll();
    m_nBrands = brands > 0 ? brands : 0;
    m_levelsRead.SetSize(INT_PTR(m_nBrands) * kLevels);
}

BOOL CPm3Codes::IsLevelLoaded(int brand, int level) const
{
    if (brand < 0 || brand >= GetBrandCount() || level < 0 || level >= kLevels) return FALSE;
    return m_levelsRead[INT_PTR(brand) * kLevels + level] != 0;
}

void CPm3Codes::LoadLevel(int brand, int level, const CString& file)
{
    if (brand < 0 || brand >= GetBrandCount() || level < 0 || level >= kLevels) return;
    WORD& read = m_levelsRead[INT_PTR(brand) * kLevels + level];
    if (read != 0) return;
    read = 1;
    if (file.IsEmpty()) return;
    // NB_ITEM only bounds the item numbers: the section is read once and the ITEM keys it
    // holds are taken in number order (the first of a key written twice).
    const LPCSTR section = kLevelShapes[level].section;
    const long count = long(::GetPrivateProfileInt(section, "NB_ITEM", 0, file));
    if (count <= 0) return;
    std::map<long, CString> items;
    for (const CString& line : SectionLines(section, file)) {
        const int equals = line.Find('=');
        if (equals < 0) continue;
        const long number = ItemNumber(line.Left(equals));
        if (number == 0 || number > count) continue;
        CString value = line.Mid(equals + 1);
        value.TrimLeft();
        value.TrimRight();
        items.emplace(number, ProfileValue(value));
    }
    for (const auto& [number, value] : items) AddItem(brand, level, value);
}

void CPm3Codes::AddItem(int brand, int level, const CString& value)
{
    const int firstComma = value.Find(',');
    CString code = firstComma < 0 ? value : value.Left(firstComma);
    CString rest = firstComma < 0 ? CString() : value.Mid(firstComma + 1);
    const int secondComma = rest.Find(',');
    CString label = secondComma < 0 ? rest : rest.Left(secondComma);
    CString marker = secondComma < 0 ? CString() : rest.Mid(secondComma + 1);
    code.TrimLeft();
    code.TrimRight();
    if (code.GetLength() > kLevelShapes[level].length) code = code.Left(kLevelShapes[level].length);
    label.TrimLeft();
    label.TrimRight();
    marker.MakeUpper();
    if (code.IsEmpty() || label.IsEmpty()) return;

    const std::string key = Key(code);
    m_mapLabels[key] = label;
    if (!m_strNewMarker.IsEmpty() && marker == m_strNewMarker) m_mapNew[key] = marker;
    std::unique_ptr<CStringArray>& children = m_mapChildren[Key(ParentKey(brand, code))];
    if (!children) children = std::make_unique<CStringArray>();
    children->Add(code);
}

const CStringArray* CPm3Codes::GetChildren(const CString& parentKey) const
{
    const auto found = m_mapChildren.find(Key(parentKey));
    return found != m_mapChildren.end() ? found->second.get() : nullptr;
}

BOOL CPm3Codes::GetLabel(const CString& code, CString& label) const
{
    const auto found = m_mapLabels.find(Key(code));
    if (found == m_mapLabels.end()) return FALSE;
    label = found->second;
    return TRUE;
}

BOOL CPm3Codes::IsNew(const CString& code) const { return m_mapNew.count(Key(code)) != 0; }

} // namespace cnavi
