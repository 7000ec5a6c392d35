// Upper and lower case of Windows-1252 text: the ASCII letters, the accented letters
// 0xC0-0xDE / 0xE0-0xFE (without the multiplication and division signs), and the pairs
// Š/š, Œ/œ, Ž/ž, Ÿ/ÿ. ß and µ have no other case here, as in Windows' own tables.
#include "afx.h"

namespace {
unsigned char toUpper1252(unsigned char c)
{
    if (c >= 'a' && c <= 'z') return c - 0x20;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    switch (c) {
    case 0x9A: return 0x8A;
    case 0x9C: return 0x8C;
    case 0x9E: return 0x8E;
    case 0xFF: return 0x9F;
    default: return c;
    }
}

unsigned char toLower1252(unsigned char c)
{
    if (c >= 'A' && c <= 'Z') return c + 0x20;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
    switch (c) {
    case 0x8A: return 0x9A;
    case 0x8C: return 0x9C;
    case 0x8E: return 0x9E;
    case 0x9F: return 0xFF;
    default: return c;
    }
}
} // namespace

void CString::MakeUpper()
{
    for (int i = 0; i < GetLength(); ++i)
        m_pchData[i] = char(toUpper1252(static_cast<unsigned char>(m_pchData[i])));
}

void CString::MakeLower()
{
    for (int i = 0; i < GetLength(); ++i)
        m_pchData[i] = char(toLower1252(static_cast<unsigned char>(m_pchData[i])));
}

// Compares as if both texts were in lower case, so that "É" and "é" are equal.
int CString::CompareNoCase(LPCTSTR lpsz) const
{
    const unsigned char* a = reinterpret_cast<const unsigned char*>(m_pchData);
    const unsigned char* b = reinterpret_cast<const unsigned char*>(lpsz != NULL ? lpsz : "");
    for (;; ++a, ++b) {
        int ca = toLower1252(*a), cb = toLower1252(*b);
        if (ca != cb) return ca < cb ? -1 : 1;
        if (ca == 0) return 0;
    }
}
