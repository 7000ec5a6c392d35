// What an assistant produced for a group of results: two parallel lists (the two columns of
// the assistant page and of the report, row by row) and a third, independent list. The
// first two are stored in the result and list files; the third lives only in memory.
#pragma once

#include <afx.h>
#include <afxcoll.h>

class CResultData : public CObject {
    DECLARE_SERIAL(CResultData)
public:
    CResultData() = default;

    // Replaces the two columns by count(first) rows of `first` and `second`; a row that
    // `second` lacks gets an empty text. The third list is replaced only when `third` is given.
    void SetArrays(const CStringArray& first, const CStringArray& second, const CStringArray* third);
    // Empties the three destinations and copies the three lists into them.
    void GetArrays(CStringArray& first, CStringArray& second, CStringArray& third) const;
    // The first list, then the second, each as a string array (count, then each string).
    // The third list is not stored: a loaded object has it empty.
    void Serialize(CArchive& ar) override;

private:
    CStringArray m_first;
    CStringArray m_second;
    CStringArray m_third;
};
