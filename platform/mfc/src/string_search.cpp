// CString comparison, extraction, search and trimming.
#include <cstring>

#include "afx.h"

int CString::Compare(LPCTSTR lpsz) const { return strcmp(m_pchData, lpsz != NULL ? lpsz : ""); }

// The C library's collation in its default locale is the byte order.
int CString::Collate(LPCTSTR lpsz) const { return Compare(lpsz); }

CString CString::Mid(int nFirst) const { return Mid(nFirst, GetLength()); }

CString CString::Mid(int nFirst, int nCount) const
{
    const long long length = GetLength();
    long long first = nFirst < 0 ? 0 : nFirst;
    long long count = nCount < 0 ? 0 : nCount;
    if (first >= length) return CString();
    if (first + count > length) count = length - first;
    return CString(m_pchData + first, int(count));
}

CString CString::Left(int nCount) const
{
    if (nCount <= 0) return CString();
    return CString(m_pchData, nCount < GetLength() ? nCount : GetLength());
}

CString CString::Right(int nCount) const
{
    if (nCount <= 0) return CString();
    if (nCount > GetLength()) nCount = GetLength();
    return CString(m_pchData + GetLength() - nCount, nCount);
}

CString CString::SpanIncluding(LPCTSTR lpszCharSet) const
{
    return Left(int(strspn(m_pchData, lpszCharSet)));
}

CString CString::SpanExcluding(LPCTSTR lpszCharSet) const
{
    return Left(int(strcspn(m_pchData, lpszCharSet)));
}

// The terminator is found too: Find('\0') and ReverseFind('\0') answer the length.
int CString::Find(char ch) const
{
    const char* p = strchr(m_pchData, ch);
    return p == NULL ? -1 : int(p - m_pchData);
}

int CString::Find(char ch, int nStart) const
{
    if (nStart < 0 || nStart >= GetLength()) return -1;
    const char* p = strchr(m_pchData + nStart, ch);
    return p == NULL ? -1 : int(p - m_pchData);
}

int CString::Find(LPCTSTR lpszSub) const
{
    const char* p = strstr(m_pchData, lpszSub);
    return p == NULL ? -1 : int(p - m_pchData);
}

int CString::ReverseFind(char ch) const
{
    const char* p = strrchr(m_pchData, ch);
    return p == NULL ? -1 : int(p - m_pchData);
}

int CString::FindOneOf(LPCTSTR lpszCharSet) const
{
    const char* p = strpbrk(m_pchData, lpszCharSet);
    return p == NULL ? -1 : int(p - m_pchData);
}

namespace {
// White space as the C library's isspace knows it in the default locale.
bool isBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
} // namespace

void CString::TrimLeft()
{
    int n = 0;
    while (n < GetLength() && isBlank(m_pchData[n])) ++n;
    if (n > 0) assign(m_pchData + n, GetLength() - n);
}

void CString::TrimRight()
{
    int n = GetLength();
    while (n > 0 && isBlank(m_pchData[n - 1])) --n;
    if (n < GetLength()) setLength(n);
}

void CString::MakeReverse()
{
    for (int i = 0, j = GetLength() - 1; i < j; ++i, --j) {
        char c = m_pchData[i];
        m_pchData[i] = m_pchData[j];
        m_pchData[j] = c;
    }
}
