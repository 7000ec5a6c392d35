// Two small text tables the configurator and the main view search: the complete-product
// list (which head and body references a catalogue sells together as one product) and the
// product environment (a value per set of terms joined by "+", in any order). Both are read
// from tab-separated text files that the catalogue's authors write by hand.
#pragma once

#include <afx.h>
#include <afxcoll.h>

// Rows of five text columns: complete-product reference, head reference, body reference
// and two columns carried along. Every row gives each column a text (empty when its field
// is), so row i is the i-th text of every column.
class CProdComplet : public CObject {
    DECLARE_SERIAL(CProdComplet)
public:
    static constexpr int kColumns = 5;

    CProdComplet() = default;

    // LoadText with the clear flag set.
    int Load(LPCSTR path);
    // Appends the file's rows (after emptying the columns when `clear` is set); 1 when read,
    // 0 when the file does not open or is empty (the table then unchanged).
    int LoadText(LPCSTR path, BOOL clear);
    // Appends to `found` the row texts ("c1\tc2\tc3\tc4\tc5") of every row whose cell in
    // `column` (1 to 5; any other number means 1) holds `text` in any case; an empty text
    // matches every row. `found` is not emptied first. 1 when a row matched, else 0.
    int Search(LPCSTR text, int column, CStringArray& found) const;
    void RemoveAll();
    // The five columns in order, each as a string array.
    void Serialize(CArchive& ar) override;

private:
    CStringArray m_columns[kColumns];
};

// Pairs of a name (terms joined by "+") and a value.
class CProdEnv : public CObject {
    DECLARE_SERIAL(CProdEnv)
public:
    CProdEnv();

    // Appends the pairs "name <tab> value" of the file (after emptying the table when `clear`
    // is set); a line without both fields adds nothing. 1 when read, 0 when the file does not
    // open or is empty (the table then unchanged).
    int LoadText(LPCSTR path, BOOL clear);
    // The value of the first name made of exactly the given terms, in any order: its
    // "+"-separated parts, upper-cased, each equal to one of `terms` (compared as given, so
    // callers pass upper-case terms), as many parts as terms. 1 with `value` set, else 0 with
    // `value` untouched.
    int Find(const CStringArray& terms, CString& value) const;
    void RemoveAll();
    // Names, then values, each as a string array.
    void Serialize(CArchive& ar) override;

private:
    CStringArray m_names;
    CStringArray m_values;
};
