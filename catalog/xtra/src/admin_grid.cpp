// The part-number grid of the management forms: read only, its change requests turned into
// the form's Modify command, and a mark on every row.
#include <windows.h>

#include "widgetry/grid_editors.h"
#include "xtra/admin_dialogs.h"
#include "xtra_module.h"

namespace {
constexpr UINT rowMark = 312;
constexpr int markX = 4, markDown = 3;
} // namespace

void CRefAdminGrid::OnSelChange(UINT, UINT, DWORD* pFlags, DWORD*, DWORD*)
{
    if (pFlags != nullptr) *pFlags = GCF_DIALOG;
}

BOOL CRefAdminGrid::OnCellChange(UINT, UINT, LPCTSTR, int)
{
    if (m_nCommandId == 0) return FALSE;
    GetParent()->PostMessage(WM_COMMAND, m_nCommandId, 0);
    return TRUE;
}

void CRefAdminGrid::DrawCellText(CDC* pDC, UINT row, UINT col, RECT* pRect, LPCTSTR lpszText)
{
    CDataGridWnd::DrawCellText(pDC, row, col, pRect, lpszText);
    // Once per row: the mark stands in the narrow column 0.
    if (row == 0 || col != 0 || pRect->top == 0) return;
    HBITMAP mark = ::LoadBitmap(xtra::moduleInstance(), MAKEINTRESOURCE(rowMark));
    if (mark == NULL) return;
    BITMAP info{};
    ::GetObject(mark, sizeof info, &info);
    CDC memory;
    if (memory.CreateCompatibleDC(pDC)) {
        HGDIOBJ previous = ::SelectObject(memory.GetSafeHdc(), mark);
        const int mode = pDC->SetROP2(R2_NOTXORPEN);
        pDC->BitBlt(markX, pRect->top + markDown, info.bmWidth, info.bmHeight, &memory, 0, 0, SRCINVERT);
        pDC->SetROP2(mode);
        ::SelectObject(memory.GetSafeHdc(), previous);
    }
    ::DeleteObject(mark);
}
