// The navigator's small string helpers: a typed list such as "1;4;[10,12]" expanded into
// single strings, a string with white-space trimming, and the first tab field of a line.
#pragma once

#include <afxwin.h>
#include <afxcoll.h>

namespace cnavi {

class CListeChaines : public CObject {
public:
    // A bracketed range of more numbers than this expands to nothing.
    static constexpr long kLargestRange = 65536;

    // Replaces the items by those of `text`: ';'-separated pieces (the navigator's token
    // rule), each "[a,b]" expanded to a, a + 1, ..., b.
    void Parse(LPCSTR text);
    INT_PTR GetCount() const { return m_arrItems.GetSize(); }
    // Item `index`, which must be below the count.
    CString GetAt(INT_PTR index) const { return m_arrItems[index]; }

protected:
    CStringArray m_arrItems;
};

class CChaine : public CString {
public:
    CChaine() = default;
    CChaine(const char* text) : CString(text) {}

    // White space is what isspace accepts in the default locale; bytes above 127 never are.
    void TrimLeft();
    void TrimRight();
    void Trim();
    // Removes every occurrence, searching again from the start after each; how many. An
    // empty substring removes nothing.
    int Remove(LPCSTR substring);
};

// Reads one line (up to LF or CR, the end of the file or 255 characters) from `file`: the
// number of its leading tabs, and the text from there to the next tab or CR. 1 when the
// last read delivered a character, 0 at the end of the file.
int ReadFirstTabField(CFile& file, int& startIndex, CString& field);

// A number as the Windows C run-time's atol reads it: leading white space, a sign, digits;
// no digits give 0 and the value is held in 32 bits (LONG_MAX or LONG_MIN beyond them).
long ReadLong32(const char* text);

} // namespace cnavi
