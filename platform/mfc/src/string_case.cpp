// Upper and lower case of CString text: the Windows-1252 letter case of the kernel, so
// that a name upper-cased here equals one upper-cased by CharUpper.
#include "afx.h"

namespace {
// CharLower's one-character form: the character travels in the low word of the pointer.
unsigned char lowerOf(unsigned char c)
{
    return static_cast<unsigned char>(reinterpret_cast<ULONG_PTR>(CharLower(MAKEINTRESOURCE(c))));
}
} // namespace

void CString::MakeUpper()
{
    CharUpperBuff(m_pchData, DWORD(GetLength()));
}

void CString::MakeLower()
{
    CharLowerBuff(m_pchData, DWORD(GetLength()));
}

// Compares as if both texts were in lower case, so that "É" and "é" are equal.
int CString::CompareNoCase(LPCTSTR lpsz) const
{
    const unsigned char* a = reinterpret_cast<const unsigned char*>(m_pchData);
    const unsigned char* b = reinterpret_cast<const unsigned char*>(lpsz != NULL ? lpsz : "");
    for (;; ++a, ++b) {
        int ca = lowerOf(*a), cb = lowerOf(*b);
        if (ca != cb) return ca < cb ? -1 : 1;
        if (ca == 0) return 0;
    }
}
