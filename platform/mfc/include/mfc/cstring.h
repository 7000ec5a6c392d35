// CString: the system's 8-bit text, in Windows-1252.
//
// The object is a single pointer to the characters, with the length and capacity kept in a
// header just before them, so an empty string costs no allocation and `(LPCTSTR)s` is free.
// Copies are deep; moves steal the buffer.
#pragma once

#include <cstdarg>
#include <type_traits>

#include <windows.h>

#ifndef AFX_CDECL
#define AFX_CDECL
#endif

class CArchive;

class CString {
public:
    CString();
    CString(const CString& stringSrc);
    CString(CString&& stringSrc) noexcept;
    // A text, or a string resource id given as MAKEINTRESOURCE(id).
    CString(LPCSTR lpsz);
    CString(const unsigned char* psz);
    CString(LPCSTR lpch, int nLength);
    CString(char ch, int nRepeat = 1);
    ~CString();

    int GetLength() const { return header()->length; }
    BOOL IsEmpty() const { return GetLength() == 0; }
    void Empty();

    char GetAt(int nIndex) const { return m_pchData[nIndex]; }
    template <class I, class = std::enable_if_t<std::is_integral_v<I>>>
    char operator[](I nIndex) const { return m_pchData[nIndex]; }
    void SetAt(int nIndex, char ch) { m_pchData[nIndex] = ch; }
    operator LPCTSTR() const { return m_pchData; }

    const CString& operator=(const CString& stringSrc);
    CString& operator=(CString&& stringSrc) noexcept;
    const CString& operator=(LPCSTR lpsz);
    const CString& operator=(const unsigned char* psz);
    const CString& operator=(char ch);

    const CString& operator+=(const CString& string);
    const CString& operator+=(LPCSTR lpsz);
    const CString& operator+=(char ch);

    // strcmp-style order of the bytes; the no-case form folds Windows-1252 letters.
    int Compare(LPCTSTR lpsz) const;
    int CompareNoCase(LPCTSTR lpsz) const;
    int Collate(LPCTSTR lpsz) const;

    // Out-of-range positions and counts are clamped, never read past the text.
    CString Mid(int nFirst) const;
    CString Mid(int nFirst, int nCount) const;
    CString Left(int nCount) const;
    CString Right(int nCount) const;
    CString SpanIncluding(LPCTSTR lpszCharSet) const;
    CString SpanExcluding(LPCTSTR lpszCharSet) const;

    void MakeUpper();
    void MakeLower();
    void MakeReverse();
    void TrimLeft();
    void TrimRight();

    // Zero-based position, or -1.
    int Find(char ch) const;
    // From nStart on, nStart included; -1 for a start before the string or at its end.
    int Find(char ch, int nStart) const;
    int Find(LPCTSTR lpszSub) const;
    int ReverseFind(char ch) const;
    int FindOneOf(LPCTSTR lpszCharSet) const;

    // printf rules of the Windows C library: 'l' and 'h' keep their Windows widths
    // (32 and 16 bits), I64 and ll are 64 bits, exponents have three digits, no %n.
    void AFX_CDECL Format(LPCTSTR lpszFormat, ...);
    void AFX_CDECL Format(UINT nFormatID, ...);
    void FormatV(LPCTSTR lpszFormat, va_list argList);

    // Loads string `nID` from the resource module (AfxGetResourceHandle); FALSE when missing.
    BOOL LoadString(UINT nID);

    LPTSTR GetBuffer(int nMinBufLength);
    void ReleaseBuffer(int nNewLength = -1);
    LPTSTR GetBufferSetLength(int nNewLength);
    void FreeExtra();
    LPTSTR LockBuffer() { return m_pchData; }
    void UnlockBuffer() {}

    friend CArchive& operator<<(CArchive& ar, const CString& string);
    friend CArchive& operator>>(CArchive& ar, CString& string);

private:
    struct Header {
        int length;
        int capacity;  // characters, not counting the terminating zero
    };
    Header* header() const { return reinterpret_cast<Header*>(m_pchData) - 1; }
    bool isShared() const;
    void reserveExact(int nChars, bool keepContents);
    void assign(const char* p, int n);
    void append(const char* p, int n);
    void setLength(int n);

    char* m_pchData;
};

CString operator+(const CString& string1, const CString& string2);
CString operator+(const CString& string, char ch);
CString operator+(char ch, const CString& string);
CString operator+(const CString& string, LPCTSTR lpsz);
CString operator+(LPCTSTR lpsz, const CString& string);

inline bool operator==(const CString& s1, const CString& s2) { return s1.Compare(s2) == 0; }
inline bool operator==(const CString& s1, LPCTSTR s2) { return s1.Compare(s2) == 0; }
inline bool operator==(LPCTSTR s1, const CString& s2) { return s2.Compare(s1) == 0; }
inline bool operator!=(const CString& s1, const CString& s2) { return s1.Compare(s2) != 0; }
inline bool operator!=(const CString& s1, LPCTSTR s2) { return s1.Compare(s2) != 0; }
inline bool operator!=(LPCTSTR s1, const CString& s2) { return s2.Compare(s1) != 0; }
inline bool operator<(const CString& s1, const CString& s2) { return s1.Compare(s2) < 0; }
inline bool operator<(const CString& s1, LPCTSTR s2) { return s1.Compare(s2) < 0; }
inline bool operator<(LPCTSTR s1, const CString& s2) { return s2.Compare(s1) > 0; }
inline bool operator>(const CString& s1, const CString& s2) { return s1.Compare(s2) > 0; }
inline bool operator>(const CString& s1, LPCTSTR s2) { return s1.Compare(s2) > 0; }
inline bool operator>(LPCTSTR s1, const CString& s2) { return s2.Compare(s1) < 0; }
inline bool operator<=(const CString& s1, const CString& s2) { return s1.Compare(s2) <= 0; }
inline bool operator<=(const CString& s1, LPCTSTR s2) { return s1.Compare(s2) <= 0; }
inline bool operator<=(LPCTSTR s1, const CString& s2) { return s2.Compare(s1) >= 0; }
inline bool operator>=(const CString& s1, const CString& s2) { return s1.Compare(s2) >= 0; }
inline bool operator>=(const CString& s1, LPCTSTR s2) { return s1.Compare(s2) >= 0; }
inline bool operator>=(LPCTSTR s1, const CString& s2) { return s2.Compare(s1) <= 0; }
