// A flat list of lines with check boxes, on the hierarchy list: a line's check state is
// its item's expanded flag and its boxes are the item's two images, so checking and
// unchecking reach the parent as "LHM_EXPAND" and "LHM_COLLAPSE". Lines can be disabled.
#pragma once

#include "widgetry/list_hier.h"

class CListCheckBox : public CListHier {
    DECLARE_DYNAMIC(CListCheckBox)
public:
    CListCheckBox() = default;
    using CListHier::Init;

    // Initialises the list with the style flags and adds the two boxes (-1 and -1: the
    // library's own 99 and 98), white being transparent; empties the disabled flags.
    BOOL Init(int nUncheckedId, int nCheckedId, UINT nStyle);
    // Appends a line; answers its key, which is also its line.
    int AddItem(LPCTSTR lpszText, BOOL bChecked, BOOL bDisabled);
    // Lines that AddItem did not make answer 0 and are left alone.
    int GetCheck(int nLine) const;
    void SetCheck(int nLine, BOOL bCheck);
    BOOL IsDisabled(int nLine) const;
    void SetDisabled(int nLine, BOOL bDisabled);

    void DrawItemText(int nLine, BOOL bHighlight, LPCTSTR lpszText, int nLength, CDC* pDC, LPRECT lpRect) override;

    CWordArray m_disabled;     // one flag per line made by AddItem
    int m_nUncheckedId = 99;
    int m_nCheckedId = 98;

protected:
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    bool HasFlag(int nLine) const { return nLine >= 0 && nLine < m_disabled.GetSize(); }
};
