// CString storage: construction, assignment, concatenation and the buffer interface.
#include <climits>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "afx.h"
#include "string_resource.h"

namespace {
// The shared empty string: a header of zeros followed by the terminating zero.
alignas(int) char emptyBlock[2 * sizeof(int) + 1] = {};
char* const emptyChars = emptyBlock + 2 * sizeof(int);

int checkedLength(size_t n)
{
    if (n > size_t(INT_MAX) - 64) AfxThrowMemoryException();
    return int(n);
}
} // namespace

CString::CString() : m_pchData(emptyChars) {}

CString::CString(const CString& stringSrc) : m_pchData(emptyChars)
{
    assign(stringSrc.m_pchData, stringSrc.GetLength());
}

CString::CString(CString&& stringSrc) noexcept : m_pchData(stringSrc.m_pchData)
{
    stringSrc.m_pchData = emptyChars;
}

CString::CString(LPCSTR lpsz) : m_pchData(emptyChars)
{
    if (lpsz != NULL && IS_INTRESOURCE(lpsz))
        mfc::loadResourceString(*this, LOWORD(lpsz), __builtin_return_address(0));
    else if (lpsz != NULL)
        assign(lpsz, checkedLength(strlen(lpsz)));
}

CString::CString(const unsigned char* psz) : m_pchData(emptyChars)
{
    *this = psz;
}

CString::CString(LPCSTR lpch, int nLength) : m_pchData(emptyChars)
{
    if (lpch != NULL && nLength > 0) assign(lpch, nLength);
}

CString::CString(char ch, int nRepeat) : m_pchData(emptyChars)
{
    if (nRepeat > 0) {
        reserveExact(nRepeat, false);
        memset(m_pchData, ch, size_t(nRepeat));
        setLength(nRepeat);
    }
}

CString::~CString()
{
    if (!isShared()) free(header());
}

bool CString::isShared() const { return m_pchData == emptyChars; }

// Replaces the buffer by one of exactly nChars characters of room, keeping the text if asked.
void CString::reserveExact(int nChars, bool keepContents)
{
    if (nChars < 0 || size_t(nChars) > size_t(INT_MAX) - sizeof(Header) - 1) AfxThrowMemoryException();
    Header* block = static_cast<Header*>(malloc(sizeof(Header) + size_t(nChars) + 1));
    if (block == NULL) AfxThrowMemoryException();
    char* chars = reinterpret_cast<char*>(block + 1);
    int keep = keepContents ? (GetLength() < nChars ? GetLength() : nChars) : 0;
    memcpy(chars, m_pchData, size_t(keep));
    chars[keep] = '\0';
    block->length = keep;
    block->capacity = nChars;
    if (!isShared()) free(header());
    m_pchData = chars;
}

void CString::setLength(int n)
{
    if (isShared()) return;
    header()->length = n;
    m_pchData[n] = '\0';
}

void CString::assign(const char* p, int n)
{
    if (n == 0) {
        Empty();
        return;
    }
    if (isShared() || header()->capacity < n) {
        // The source may live in our own buffer: copy before releasing it.
        CString fresh;
        fresh.reserveExact(n, false);
        memcpy(fresh.m_pchData, p, size_t(n));
        fresh.setLength(n);
        std::swap(m_pchData, fresh.m_pchData);
        return;
    }
    memmove(m_pchData, p, size_t(n));
    setLength(n);
}

void CString::append(const char* p, int n)
{
    if (n <= 0) return;
    int oldLength = GetLength();
    int newLength = checkedLength(size_t(oldLength) + size_t(n));
    if (isShared() || header()->capacity < newLength) {
        // Grow geometrically so that building a text piece by piece stays linear.
        int room = isShared() ? 0 : header()->capacity;
        int wanted = room + room / 2;
        if (wanted < newLength) wanted = newLength;
        if (wanted < 15) wanted = 15;
        CString fresh;
        fresh.reserveExact(wanted, false);
        memcpy(fresh.m_pchData, m_pchData, size_t(oldLength));
        memcpy(fresh.m_pchData + oldLength, p, size_t(n));
        fresh.setLength(newLength);
        std::swap(m_pchData, fresh.m_pchData);
        return;
    }
    memmove(m_pchData + oldLength, p, size_t(n));
    setLength(newLength);
}

void CString::Empty()
{
    if (!isShared()) free(header());
    m_pchData = emptyChars;
}

const CString& CString::operator=(const CString& stringSrc)
{
    if (this != &stringSrc) assign(stringSrc.m_pchData, stringSrc.GetLength());
    return *this;
}

CString& CString::operator=(CString&& stringSrc) noexcept
{
    std::swap(m_pchData, stringSrc.m_pchData);
    return *this;
}

const CString& CString::operator=(LPCSTR lpsz)
{
    assign(lpsz != NULL ? lpsz : "", lpsz != NULL ? checkedLength(strlen(lpsz)) : 0);
    return *this;
}

const CString& CString::operator=(const unsigned char* psz)
{
    return *this = reinterpret_cast<LPCSTR>(psz);
}

const CString& CString::operator=(char ch)
{
    assign(&ch, 1);
    return *this;
}

const CString& CString::operator+=(const CString& string)
{
    append(string.m_pchData, string.GetLength());
    return *this;
}

const CString& CString::operator+=(LPCSTR lpsz)
{
    if (lpsz != NULL) append(lpsz, checkedLength(strlen(lpsz)));
    return *this;
}

const CString& CString::operator+=(char ch)
{
    append(&ch, 1);
    return *this;
}

CString operator+(const CString& string1, const CString& string2)
{
    CString s;
    s.GetBuffer(string1.GetLength() + string2.GetLength());
    s.ReleaseBuffer(0);
    s += string1;
    s += string2;
    return s;
}

CString operator+(const CString& string, char ch)
{
    CString s(string);
    s += ch;
    return s;
}

CString operator+(char ch, const CString& string)
{
    CString s(ch);
    s += string;
    return s;
}

CString operator+(const CString& string, LPCTSTR lpsz)
{
    CString s(string);
    s += lpsz;
    return s;
}

CString operator+(LPCTSTR lpsz, const CString& string)
{
    CString s(lpsz);
    s += string;
    return s;
}

// A writable buffer of at least nMinBufLength characters, holding the current text.
LPTSTR CString::GetBuffer(int nMinBufLength)
{
    if (nMinBufLength < 0) nMinBufLength = 0;
    if (isShared() ? nMinBufLength > 0 : header()->capacity < nMinBufLength)
        reserveExact(nMinBufLength, true);
    return m_pchData;
}

// Takes the buffer's text back: up to its first zero, or exactly nNewLength characters.
void CString::ReleaseBuffer(int nNewLength)
{
    if (isShared()) return;
    if (nNewLength < 0) nNewLength = int(strnlen(m_pchData, size_t(header()->capacity)));
    if (nNewLength > header()->capacity) nNewLength = header()->capacity;
    setLength(nNewLength);
}

LPTSTR CString::GetBufferSetLength(int nNewLength)
{
    if (nNewLength < 0) nNewLength = 0;
    GetBuffer(nNewLength);
    setLength(nNewLength);
    return m_pchData;
}

void CString::FreeExtra()
{
    if (isShared()) return;
    if (GetLength() == 0)
        Empty();
    else if (header()->capacity > GetLength())
        reserveExact(GetLength(), true);
}
