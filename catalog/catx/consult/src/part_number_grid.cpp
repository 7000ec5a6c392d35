// The part-number dialog's own controls: the grid of a page and the search field.
#include "consult/part_number_dlg.h"

BEGIN_MESSAGE_MAP(CPartNumberGrid, CDataGridWnd)
    ON_WM_CHAR()
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CSearchRefEdit, CFilteredEdit)
    ON_WM_CHAR()
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()

namespace {
constexpr UINT currentMark = 137;
constexpr DWORD dialogCellFlags = 0x40;
} // namespace

void CPartNumberGrid::OnSelChange(UINT row, UINT col, DWORD* pFlags, DWORD* pCount, DWORD* pIndex)
{
    CDataGridWnd::OnSelChange(row, col, pFlags, pCount, pIndex);
    CString reference;
    GetCellText(row, 1, reference);
    if (m_pDialog && row > 0) {
        m_pDialog->SetSelectedRef(reference);
        m_pDialog->ShowSelectedRef(reference);
    }
    *pFlags = dialogCellFlags;
}

void CPartNumberGrid::DrawCurrentCellFrame(CDC* pDC, UINT row, UINT col, RECT* pCell, DWORD pos)
{
    CDataGridWnd::DrawCurrentCellFrame(pDC, row, col, pCell, pos);
    if (row == 0 || pCell->top == 0) return;
    CBitmap mark;
    if (!mark.LoadBitmap(currentMark)) return;
    BITMAP info{};
    mark.GetBitmap(&info);
    CDC memory;
    memory.CreateCompatibleDC(pDC);
    CBitmap* old = memory.SelectObject(&mark);
    pDC->BitBlt(4, pCell->top + 3, info.bmWidth, info.bmHeight, &memory, 0, 0, SRCINVERT);
    memory.SelectObject(old);
}

void CPartNumberGrid::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    switch (nChar) {
    case VK_TAB:
        if (m_pDialog)
            if (CWnd* ok = m_pDialog->GetDlgItem(IDOK)) ok->SetFocus();
        return;
    case VK_RETURN:
        if (m_pDialog) m_pDialog->PostMessage(WM_COMMAND, IDOK, 0);
        return;
    case VK_ESCAPE:
        if (m_pDialog) m_pDialog->PostMessage(WM_COMMAND, IDCANCEL, 0);
        return;
    case 0x21:
    case 0x26:
        if (m_pDialog) m_pDialog->OnPrev();
        return;
    case 0x22:
    case 0x28:
        if (m_pDialog) m_pDialog->OnNext();
        return;
    default: CDataGridWnd::OnChar(nChar, nRepCnt, nFlags);
    }
}

void CPartNumberGrid::OnLButtonDown(UINT, CPoint) {}

void CSearchRefEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (m_pDialog) {
        if (nChar == VK_BACK)
            m_pDialog->NoteBackspace();
        else
            m_pDialog->NoteTyped();
    }
    CFilteredEdit::OnChar(nChar, nRepCnt, nFlags);
}

void CSearchRefEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (m_pDialog && nChar == VK_DELETE) m_pDialog->NoteDelete();
    CFilteredEdit::OnKeyDown(nChar, nRepCnt, nFlags);
}
