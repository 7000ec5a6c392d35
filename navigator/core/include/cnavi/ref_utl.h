// The user reference table: maps a catalogue reference to the part number under which the
// user's company knows the article. The session settings own one; the consultation loads
// it from the file the settings name, and the exports look references up in it to add a
// user-reference column.
#pragma once

#include <afx.h>
#include <afxcoll.h>

class CRefUtl : public CObject {
public:
    CRefUtl() = default;
    ~CRefUtl() override;

    // Adds the lines of a text file "catalogue reference <tab> user reference" to the table;
    // a key read again takes the new value. 1 when the file was read to its end, 0 when it
    // could not be opened (the table is then unchanged). Lines are taken in pieces of at
    // most 1,022 characters, so a longer line goes on as the next piece.
    int Load(LPCSTR path);
    // 1 and the user reference when the catalogue reference is known (exact case), else 0
    // with `userReference` untouched.
    int Lookup(LPCSTR catalogueReference, CString& userReference) const;

private:
    CMapStringToString m_map{10};
};
