// The typed-list parser, the trimming string and the first tab field of a line.
#include "cnavi/liste_chaines.h"

#include "cnavi/nav_utils.h"

#include <climits>
#include <cstdint>

namespace cnavi {

namespace {

bool isWhite(char c)
{
    switch (c) {
    case ' ': case '\t': case '\n': case '\v': case '\f': case '\r': return true;
    default: return false;
    }
}

const int32_t kLongMax = INT32_MAX;
const int32_t kLongMin = INT32_MIN;
const int kLineBuffer = 256;

// Appends the decimal texts of first .. last, nothing when the range is reversed or wider
// than the largest range.
void appendRange(CStringArray& items, long first, long last)
{
    const int64_t count = int64_t(last) - int64_t(first) + 1;
    if (count <= 0 || count > CListeChaines::kLargestRange) return;
    for (int64_t n = first; n <= int64_t(last); ++n) {
        CString text;
        text.Format("%li", long(n));
        items.Add(text);
    }
}

} // namespace

long ReadLong32(const char* text)
{
    const char* p = text;
    while (isWhite(*p)) ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = *p++ == '-';
    int64_t value = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        value = value * 10 + (*p - '0');
        if (value > int64_t(kLongMax) + 1) value = int64_t(kLongMax) + 1;  // stays beyond the range
    }
    if (negative) value = -value;
    if (value > kLongMax) return kLongMax;
    if (value < kLongMin) return kLongMin;
    return long(value);
}

void CListeChaines::Parse(LPCSTR text)
{
    m_arrItems.RemoveAll();
    CStringArray pieces;
    const CString whole = text ? text : "";
    TokenCursor cursor(whole);
    for (CString token; cursor.Next(token, ';');) pieces.Add(token);

    for (INT_PTR i = 0; i < pieces.GetSize(); ++i) {
        const CString& piece = pieces[i];
        if (piece.Find('[') < 0 || piece.Find(']') < 0) {
            m_arrItems.Add(piece);
            continue;
        }
        CString bounds = piece.Mid(1, piece.GetLength() - 2);
        CString first, second;
        ExtractToken(bounds, first, ',');
        ExtractToken(bounds, second, ',');
        appendRange(m_arrItems, ReadLong32(first), ReadLong32(second));
    }
}

void CChaine::TrimLeft()
{
    int start = 0;
    while (start < GetLength() && isWhite(GetAt(start))) ++start;
    if (start > 0) CString::operator=(Mid(start));
}

void CChaine::TrimRight()
{
    int end = GetLength();
    while (end > 0 && isWhite(GetAt(end - 1))) --end;
    if (end < GetLength()) CString::operator=(Left(end));
}

void CChaine::Trim()
{
    TrimRight();
    TrimLeft();
}

int CChaine::Remove(LPCSTR substring)
{
    if (!substring || !*substring) return 0;
    const int length = lstrlen(substring);
    int count = 0;
    for (int at = Find(substring); at >= 0; at = Find(substring)) {
        CString::operator=(Left(at) + Mid(at + length));
        ++count;
    }
    return count;
}

int ReadFirstTabField(CFile& file, int& startIndex, CString& field)
{
    char line[kLineBuffer];
    int length = 0;
    UINT got = 0;
    while (length < kLineBuffer - 1) {
        char c = 0;
        got = file.Read(&c, 1);
        if (got == 0 || c == '\n' || c == '\r') break;
        line[length++] = c;
    }
    int start = 0;
    while (start < length && line[start] == '\t') ++start;
    int end = start;
    while (end < length && line[end] != '\t' && line[end] != '\r') ++end;
    startIndex = start;
    field = CString(line + start, end - start);
    return got != 0 ? 1 : 0;
}

} // namespace cnavi
