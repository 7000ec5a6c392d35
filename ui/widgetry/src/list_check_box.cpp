// The check-box list: check states through the hierarchy list's expand and collapse,
// disabled lines greyed and deaf to clicks.
#include "widgetry/list_check_box.h"

#include "widgetry/widgetry_state.h"

IMPLEMENT_DYNAMIC(CListCheckBox, CListHier)

BEGIN_MESSAGE_MAP(CListCheckBox, CListHier)
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

BOOL CListCheckBox::Init(int nUncheckedId, int nCheckedId, UINT nStyle)
{
    BOOL result = CListHier::Init(nStyle);
    if (!result) return FALSE;
    // Lines and flags stay in step: a list emptied by Init starts with no flags.
    m_disabled.RemoveAll();
    if (nUncheckedId == -1 && nCheckedId == -1) {
        nUncheckedId = 99;
        nCheckedId = 98;
    }
    m_nUncheckedId = nUncheckedId;
    m_nCheckedId = nCheckedId;
    HINSTANCE previous = widgetry::SwitchWidgetryResources(NULL);
    AddBitmap(UINT(m_nCheckedId), RGB(255, 255, 255));
    AddBitmap(UINT(m_nUncheckedId), RGB(255, 255, 255));
    widgetry::SwitchWidgetryResources(previous);
    return result;
}

int CListCheckBox::AddItem(LPCTSTR lpszText, BOOL bChecked, BOOL bDisabled)
{
    m_disabled.Add(WORD(bDisabled ? 1 : 0));
    return InsertItem(lpszText, bChecked ? LHI_FIRSTCHILD | LHI_EXPANDED : LHI_FIRSTCHILD, -1, m_nUncheckedId, m_nCheckedId);
}

int CListCheckBox::GetCheck(int nLine) const
{
    if (!HasFlag(nLine)) return 0;
    int state = GetLineInfo(LHQ_EXPANDED, nLine);
    return state > 0 ? state : 0;
}

void CListCheckBox::SetCheck(int nLine, BOOL bCheck)
{
    if (!HasFlag(nLine) || m_disabled[nLine]) return;
    if (bCheck) Expand(nLine, FALSE);
    else Collapse(nLine, FALSE);
    RedrawLine(nLine);
}

BOOL CListCheckBox::IsDisabled(int nLine) const { return HasFlag(nLine) ? m_disabled[nLine] : 0; }

void CListCheckBox::SetDisabled(int nLine, BOOL bDisabled)
{
    if (!HasFlag(nLine)) return;
    if (bDisabled) SetCheck(nLine, FALSE);
    m_disabled[nLine] = WORD(bDisabled ? 1 : 0);
    RedrawLine(nLine);
}

void CListCheckBox::DrawItemText(int nLine, BOOL bHighlight, LPCTSTR lpszText, int nLength, CDC* pDC, LPRECT lpRect)
{
    if (IsDisabled(nLine)) pDC->SetTextColor(::GetSysColor(COLOR_GRAYTEXT));
    CListHier::DrawItemText(nLine, bHighlight, lpszText, nLength, pDC, lpRect);
}

void CListCheckBox::OnLButtonDown(UINT nFlags, CPoint point)
{
    int line = LineFromPoint(point.x, point.y);
    if (HasFlag(line) && !m_disabled[line]) SetCheck(line, !GetCheck(line));
    CListHier::OnLButtonDown(nFlags, point);
}
