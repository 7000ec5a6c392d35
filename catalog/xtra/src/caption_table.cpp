// The caption table and the caption file reader.
#include "xtra/caption_table.h"

#include <windows.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "xtra_module.h"

namespace {

bool isPrime(size_t n)
{
    if (n < 2) return false;
    for (size_t d = 2; d * d <= n; ++d)
        if (n % d == 0) return false;
    return true;
}

// A map keeps its 17 buckets unless told otherwise, and each lookup then walks a chain
// of a seventeenth of its entries: a caption file of many thousand entries took time
// growing with their square. The buckets are made at least as many as the entries the
// map will hold (a prime count spreads the text hash best); a map already holding some
// is filled again into the larger table.
void reserveFor(CMapStringToString& map, size_t added)
{
    const size_t wanted = size_t(map.GetCount()) + added;
    if (wanted <= map.GetHashTableSize()) return;
    size_t buckets = wanted + wanted / 4;
    while (!isPrime(buckets)) ++buckets;
    std::vector<std::pair<CString, CString>> kept;
    kept.reserve(size_t(map.GetCount()));
    POSITION position = map.GetStartPosition();
    while (position != NULL) {
        CString key, text;
        map.GetNextAssoc(position, key, text);
        kept.emplace_back(key, text);
    }
    map.RemoveAll();
    map.InitHashTable(UINT(buckets));
    for (const auto& [key, text] : kept) map.SetAt(key, text);
}

void copyPairs(const CMapStringToString* from, CMapStringToString& to)
{
    if (from == nullptr) return;
    reserveFor(to, size_t(from->GetCount()));
    POSITION position = from->GetStartPosition();
    while (position != NULL) {
        CString key, text;
        from->GetNextAssoc(position, key, text);
        to.SetAt(key, text);
    }
}

std::string_view trimmedSpaces(std::string_view text)
{
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A text of the file up to its first NUL, as the table keeps texts.
CString tableText(std::string_view text)
{
    if (text.empty()) return CString();
    return CString(text.data(), int(strnlen(text.data(), text.size())));
}

} // namespace

CCaptionTable::CCaptionTable() : m_pMap(new CMapStringToString(10)) {}

CCaptionTable::CCaptionTable(const CMapStringToString* map) : m_pMap(new CMapStringToString(10))
{
    copyPairs(map, *m_pMap);
}

CCaptionTable::CCaptionTable(const CCaptionTable& other) : CCaptionTable(other.m_pMap) {}

CCaptionTable& CCaptionTable::operator=(const CCaptionTable& other)
{
    if (this != &other) {
        m_pMap->RemoveAll();
        copyPairs(other.m_pMap, *m_pMap);
    }
    return *this;
}

CCaptionTable::~CCaptionTable() { delete m_pMap; }

BOOL CCaptionTable::GetText(LPCSTR key, CString& text, UINT stringId) const
{
    if (stringId != 0) text = xtra::loadString(stringId);
    CString found;
    if (key == nullptr || !m_pMap->Lookup(key, found)) return FALSE;
    text = found;
    return TRUE;
}

BOOL CCaptionTable::SetCtrlText(HWND dialog, LPCSTR key, int id) const
{
    if (dialog == NULL) return FALSE;
    CString text;
    if (key == nullptr || !m_pMap->Lookup(key, text)) return TRUE;
    HWND target = id == 0 ? dialog : GetDlgItem(dialog, id);
    if (target == NULL) return FALSE;
    SetWindowText(target, text);
    return TRUE;
}

BOOL CCaptionTable::HideCtrlIfNo(HWND dialog, LPCSTR key, int id) const
{
    if (dialog == NULL) return FALSE;
    CString text;
    if (key == nullptr || !m_pMap->Lookup(key, text) || (text != "NO" && text != "NON")) return TRUE;
    HWND target = id == 0 ? dialog : GetDlgItem(dialog, id);
    if (target == NULL) return FALSE;
    ShowWindow(target, SW_HIDE);
    return TRUE;
}

CFileConfig::CFileConfig(LPCSTR fileName, LPCSTR section)
    : m_strFileName(fileName != nullptr ? fileName : ""), m_strSection(section != nullptr ? section : "")
{
    ParseFile(m_strFileName, m_strSection);
}

// Lines end with a line feed; a carriage return before it stays in the line, and the
// text after the last line feed is a line too.
BOOL CFileConfig::ParseFile(LPCSTR fileName, LPCSTR section)
{
    if (fileName == nullptr || section == nullptr) return FALSE;
    std::ifstream in(win32HostPath(fileName), std::ios::binary);
    if (!in) return FALSE;
    const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string_view wanted = section;
    // The entries are collected first (as views of the file's text), so the table is sized
    // once from their count.
    std::vector<std::pair<std::string_view, std::string_view>> entries;
    bool selected = false;
    size_t start = 0;
    while (start < content.size()) {
        size_t end = content.find('\n', start);
        if (end == std::string::npos) end = content.size();
        std::string_view line = std::string_view(content).substr(start, std::min(end - start, size_t(maxLineLength)));
        start = end + 1;
        const size_t last = line.find_last_not_of(' ');
        line = line.substr(0, last == std::string_view::npos ? 0 : last + 1);
        if (!line.empty() && line[0] == '[') {
            const size_t close = line.find(']');
            selected = close != std::string_view::npos && line.substr(1, close - 1) == wanted;
            continue;
        }
        if (!selected) continue;
        const size_t equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        const size_t open = line.find('"', equals + 1);
        if (open == std::string_view::npos) continue;
        const size_t close = line.rfind('"');
        if (close == open) continue;
        entries.emplace_back(trimmedSpaces(line.substr(0, equals)), line.substr(open + 1, close - open - 1));
    }
    reserveFor(*GetMap(), entries.size());
    for (const auto& [key, text] : entries) GetMap()->SetAt(tableText(key), tableText(text));
    return TRUE;
}
