// Token and list splitters of the navigator's settings and text files. Their rules differ
// on purpose (see the README): each keeps the behaviour its callers were written for.
#include "cnavi/nav_utils.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace cnavi {
namespace {

// Removes the characters `drop` accepts from both ends of `text`.
template <class Drop> void trimEnds(CString& text, Drop drop)
{
    const char* p = text;
    int first = 0, last = text.GetLength();
    while (first < last && drop(p[first])) ++first;
    while (last > first && drop(p[last - 1])) --last;
    if (first > 0 || last < text.GetLength()) text = text.Mid(first, last - first);
}

// Puts `length` bytes at `text` into `target`, reusing its buffer when it is large enough: a
// walk over a whole list then allocates only for tokens longer than any before.
void setText(CString& target, const char* text, int length)
{
    char* buffer = target.GetBuffer(length);
    if (length > 0) std::memcpy(buffer, text, size_t(length));
    target.ReleaseBuffer(length);
}

// ExtractToken's cut of `text` (of `length` bytes) from `position`, which moves past the
// separator; both forms share it, so they cannot drift apart.
int cutToken(const char* text, int length, int& position, CString& token, char separator)
{
    if (position >= length) return 0;
    const char* start = text + position;
    // The separator or the line's end; a zero inside the text ends the search, as it ends a
    // C string. A plain walk: the tokens are short, and a library search sets itself up
    // for every one of them.
    const char* cut = start;
    while (*cut != separator && *cut != '\n' && *cut != '\0') ++cut;
    if (*cut == '\0') {
        // The last token comes back as it stands, blanks included: a user reference that
        // ends a file keeps them.
        setText(token, start, length - position);
        position = length;
        return 1;
    }
    int first = 0, last = int(cut - start);
    position += last + 1;
    const auto drop = [separator](char c) { return c == ' ' || c == separator; };
    while (first < last && drop(start[first])) ++first;
    while (last > first && drop(start[last - 1])) --last;
    setText(token, start + first, last - first);
    return last > first ? 1 : 0;
}

} // namespace

int ExtractToken(CString& list, CString& token, char separator)
{
    int position = 0;
    const int taken = cutToken(list, list.GetLength(), position, token, separator);
    if (position > 0) list = list.Mid(position);
    return taken;
}

int TokenCursor::Next(CString& token, char separator)
{
    return cutToken(m_list, m_list.GetLength(), m_position, token, separator);
}

bool TokenCursor::RestHolds(char c)
{
    if (m_seenAt >= m_position && m_seenChar == c) return true;
    if (AtEnd()) return false;
    const char* text = m_list;
    const char* found = std::strchr(text + m_position, c);
    if (found == nullptr) return false;
    m_seenAt = int(found - text);
    m_seenChar = c;
    return true;
}

int ExtractTokenAny(CString& list, CString& token, LPCSTR separators)
{
    const int at = list.FindOneOf(separators);
    if (at < 0) return 0;
    token = list.Left(at);
    list = list.Mid(at + 1);
    const bool moreSeparators = list.FindOneOf(separators) >= 0;
    if (token.IsEmpty() && !moreSeparators) return 0;
    trimEnds(token, [](char c) { return c == ' '; });
    return !token.IsEmpty() || moreSeparators ? 1 : 0;
}

short CountFileFields(LPCSTR path)
{
    CStdioFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeText)) return -1;
    CString line;
    try {
        while (file.ReadString(line)) {
            // Lines are read in pieces of at most 1024 characters, as the settings tools wrote them.
            if (line.GetLength() > 1023) line = line.Left(1023);
            TrimBlanks(line);
            if (line.IsEmpty()) continue;
            short count = 0;
            CString field;
            while (ExtractTokenAny(line, field, ";@\t\n")) ++count;
            if (!line.IsEmpty()) ++count;
            return count;
        }
    } catch (CFileException* e) {  // a folder, or a device that refuses to be read
        e->Delete();
        return -1;
    }
    return 0;
}

void GetSecondTabField(const CString& line, CString& field)
{
    CString copy = line;
    const int firstSeparator = line.FindOneOf("\t\n");
    if (!ExtractTokenAny(copy, field, "\t\n") || ExtractTokenAny(copy, field, "\t\n")) return;
    // A second field that ends the line (no tab or newline after it) is the rest of the line.
    if (line[firstSeparator] == '\t') {
        field = copy;
        field.TrimLeft();
        field.TrimRight();
    }
}

void TrimBlanks(CString& text)
{
    trimEnds(text, [](char c) { return c == ' ' || c == '\r' || c == '\n'; });
}

namespace {

int splitAt(const CString& text, CStringArray& fields, char separator, bool keepEmptyLast)
{
    fields.RemoveAll();
    const char* p = text;
    const char* end = p + text.GetLength();
    for (;;) {
        const char* cut = static_cast<const char*>(std::memchr(p, separator, size_t(end - p)));
        if (cut == nullptr) break;
        fields.Add(CString(p, int(cut - p)));
        p = cut + 1;
    }
    if (p < end || keepEmptyLast) fields.Add(CString(p, int(end - p)));
    return int(fields.GetSize());
}

} // namespace

int SplitFields(const CString& text, CStringArray& fields, char separator)
{
    return splitAt(text, fields, separator != '\0' ? separator : ';', false);
}

int SplitFieldsKeepLast(const CString& text, CStringArray& fields, char separator)
{
    return splitAt(text, fields, separator, true);
}

CString FormatIdKey(int first, long second)
{
    char text[48];
    std::snprintf(text, sizeof text, "%d%ld", first, second);
    return text;
}

void SortStringArray(CStringArray& array)
{
    const INT_PTR count = array.GetSize();
    if (count < 2) return;
    std::vector<CString> lines(static_cast<size_t>(count));
    for (INT_PTR i = 0; i < count; ++i) lines[size_t(i)] = array[i];
    std::sort(lines.begin(), lines.end(),
              [](const CString& a, const CString& b) { return std::strcmp(a, b) < 0; });
    for (INT_PTR i = 0; i < count; ++i) array[i] = lines[size_t(i)];
}

CString FormatResourceText(LPCSTR format, const CStringArray& texts)
{
    CString result;
    if (format == nullptr) return result;
    INT_PTR next = 0;
    for (const char* p = format; *p != '\0'; ++p) {
        if (p[0] == '%' && p[1] == 's') {
            if (next < texts.GetSize()) result += texts[next];
            ++next;
            ++p;
        } else if (p[0] == '%' && p[1] == '%') {
            result += '%';
            ++p;
        } else {
            result += *p;
        }
    }
    return result;
}

CString FormatResourceText(LPCSTR format, LPCSTR text)
{
    CStringArray texts;
    texts.Add(text != nullptr ? text : "");
    return FormatResourceText(format, texts);
}

} // namespace cnavi
