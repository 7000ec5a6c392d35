// The grid of the cross-reference search: it owns the cross-reference table, shows the
// lines a search found two text lines to a row, gives back the reference of the current
// row and finds the brand whose catalogue knows the table's references. Every cell is an
// action cell: Enter and double clicks reach the parent as "CellChange" without text.
#pragma once

#include <afxwin.h>
#include <afxcoll.h>

#include <widgetry/data_grid_wnd.h>

#include "cnavi/cross_ref.h"

class CConfigur;

namespace cnavi {

class CGrilleCrossRef : public CDataGridWnd {
public:
    // The cell kind that makes a cell an action: Enter reports it, nothing is edited.
    static constexpr UINT kActionKind = 64;
    // Fields of a cross-reference line: 0 to 4 are shown, field 2 is the reference given back.
    static constexpr int kShownFields = 5;
    static constexpr int kReferenceField = 2;

    CGrilleCrossRef();
    ~CGrilleCrossRef() override;

    // The dialog's settings, used by FindBrand; not owned.
    void SetSettings(CConfigur* settings) { m_pSettings = settings; }

    // Shows the lines, one row each (title row only without lines).
    void Remplir(const CStringArray& lines);
    // The table's lines whose key begins with `text`; always 1.
    int Search(LPCSTR text, CStringArray& lines);
    // Replaces the table by the files' lines; nonzero when every file was read.
    int ImportFiles(const CStringArray& files);
    // 1 when the table holds lines already or the file loaded; 0 when it is missing or
    // damaged (the table then empty, so the tables are imported again).
    int LoadData(LPCSTR path);
    // 1 when the table was written (beside the file, then renamed over it), else 0.
    int SaveData(LPCSTR path);
    // The current row's reference without blanks and dashes; 1 when it is not empty.
    int GetSelectedRef(CString& reference);
    // The index of the first brand whose catalogue knows the table's reference (field 2 of
    // its first line, then field 1); 0 when none does or no task opens.
    int FindBrand();

    BOOL HasData() const;
    const CStringArray& GetReferences() const { return m_arrRefs; }
    CCrossRef& GetData() { return m_crossRef; }

    void OnSelChange(UINT row, UINT col, DWORD* pFlags, DWORD* pCount, DWORD* pIndex) override;

protected:
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()

    CConfigur* m_pSettings = nullptr;
    CStringArray m_arrRefs;
    CCrossRef m_crossRef;
};

// The fields of a cross-reference line: cut at TABs, runs of TABs giving no empty field
// except that a line starting with a TAB has an empty field 0; at least five fields.
void SplitCrossRefLine(const CString& line, CStringArray& fields);

} // namespace cnavi
