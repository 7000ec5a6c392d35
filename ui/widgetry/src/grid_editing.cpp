// The grid engine's in-place editor (committing edited text, laying the editor over the
// current cell), the edit commands with the clipboard, and the default one-edit editor.
#include <cstring>

#include "widgetry/grid_view.h"
#include "widgetry/library_string.h"

namespace {
void clipboardMessage(UINT id)
{
    CString text;
    widgetry::LoadLibraryString(text, id);
    AfxMessageBox(text, MB_OK);
}
// The text of a clipboard block, bounded by the block's size whether or not it ends.
CString blockText(HGLOBAL block)
{
    CString text;
    if (!block) return text;
    SIZE_T size = ::GlobalSize(block);
    const char* p = static_cast<const char*>(::GlobalLock(block));
    if (p) {
        size_t n = 0;
        while (n < size && p[n]) ++n;
        text = CString(p, int(n));
        ::GlobalUnlock(block);
    }
    return text;
}
} // namespace

void CGridView::UpdateCellEditor(BOOL bShow)
{
    CGridCellEditor* editor = m_pCellEditor;
    if (!editor || !m_bCurrentEnabled || !editor->GetEditorHwnd() || m_nCurrentCell == DWORD(-1)) return;
    if (editor->GetModify()) {
        CString text;
        editor->GetWindowText(text);
        OnCellTextChanged(GridRow(m_nEditedCell), GridCol(m_nEditedCell), text);
        editor->SetModify(FALSE);
        m_nEditedCell = 0;
    }
    CRect old;
    editor->GetWindowRect(&old);
    ScreenToClient(&old);
    old.IntersectRect(&old, &m_rcBody);
    UINT row = CurrentRow(), col = CurrentCol();
    if (row < m_nFixedRows || col < m_nFixedCols || !IsRowVisible(row) || !IsColumnVisible(col) || !bShow ||
        !m_bInCellEditing) {
        editor->ShowWindow(SW_HIDE);
    } else {
        CGridDC dc(this);
        CString text;
        GetCellText(row, col, text);
        editor->SetWindowText(text);
        InvalidateRect(&old, FALSE);
        CRect r = GetCellRect(m_nCurrentCell, &dc);
        editor->MoveWindow(&r, TRUE);
        editor->ShowWindow(SW_SHOW);
    }
    editor->SetModify(FALSE);
}

void CGridView::OnEditorChange() { m_nEditedCell = m_nCurrentCell; }

void CGridView::OnEditCopy()
{
    if (!::OpenClipboard(m_hWnd)) {
        clipboardMessage(32002);
        return;
    }
    // The current body cell's text.
    CString text;
    if (m_bCurrentEnabled && m_nCurrentCell != DWORD(-1)) GetCellText(CurrentRow(), CurrentCol(), text);
    if (!::EmptyClipboard()) clipboardMessage(32003);
    if (!text.IsEmpty()) {
        HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, SIZE_T(text.GetLength()) + 1);
        if (block) {
            char* p = static_cast<char*>(::GlobalLock(block));
            std::memcpy(p, (LPCTSTR)text, size_t(text.GetLength()) + 1);
            ::GlobalUnlock(block);
            if (!::SetClipboardData(CF_TEXT, block)) ::GlobalFree(block);
        }
    }
    if (!::CloseClipboard()) clipboardMessage(32004);
}

void CGridView::OnEditCut()
{
    OnEditCopy();
    OnEditClear();
}

void CGridView::OnEditClear()
{
    if (m_nCurrentCell == DWORD(-1)) return;
    OnCellTextChanged(CurrentRow(), CurrentCol(), CString());
    if (m_bInCellEditing) UpdateCellEditor(TRUE);
    Invalidate(FALSE);
}

void CGridView::OnEditPaste()
{
    if (!::OpenClipboard(m_hWnd)) {
        clipboardMessage(32002);
        return;
    }
    bool hasText = ::IsClipboardFormatAvailable(CF_TEXT);
    CString text;
    if (hasText) text = blockText(::GetClipboardData(CF_TEXT));
    if (!::CloseClipboard()) clipboardMessage(32004);
    // The current body cell takes the first field: up to the first tab or line end.
    if (hasText && m_bCurrentEnabled && m_nCurrentCell != DWORD(-1)) {
        int end = text.FindOneOf("\t\r\n");
        if (end >= 0) text = text.Left(end);
        OnCellTextChanged(CurrentRow(), CurrentCol(), text);
    }
    if (m_bInCellEditing) UpdateCellEditor(TRUE);
    Invalidate(FALSE);
}

void CGridView::OnEditUndo() {}

void CGridView::OnUpdateEditPaste(CCmdUI* pCmdUI)
{
    if (!::OpenClipboard(m_hWnd)) {
        clipboardMessage(32002);
        return;
    }
    pCmdUI->Enable(::GetClipboardData(CF_TEXT) != NULL);
    if (!::CloseClipboard()) clipboardMessage(32004);
}
void CGridView::OnUpdateEditCopy(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }
void CGridView::OnUpdateEditCut(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }
void CGridView::OnUpdateEditClear(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }
void CGridView::OnUpdateEditUndo(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }

// The default editor: one edit control.
CGridTextEditor::~CGridTextEditor()
{
    if (m_edit.m_hWnd) m_edit.DestroyWindow();
}
BOOL CGridTextEditor::Create(CWnd* pParent, UINT nID)
{
    return m_edit.Create(WS_CHILD | ES_AUTOHSCROLL, CRect(0, 0, 0, 0), pParent, nID);
}
void CGridTextEditor::SetFont(CFont* pFont, BOOL bRedraw)
{
    m_edit.SendMessage(WM_SETFONT, WPARAM(pFont ? pFont->GetSafeHandle() : NULL), bRedraw);
}
CFont* CGridTextEditor::GetFont() { return CFont::FromHandle(HFONT(m_edit.SendMessage(WM_GETFONT))); }
void CGridTextEditor::SetModify(BOOL bModified) { m_edit.SendMessage(EM_SETMODIFY, bModified); }
BOOL CGridTextEditor::GetModify() { return BOOL(m_edit.SendMessage(EM_GETMODIFY)); }
void CGridTextEditor::SetWindowText(LPCTSTR lpszText) { m_edit.SetWindowText(lpszText); }
void CGridTextEditor::GetWindowText(CString& rText) { m_edit.GetWindowText(rText); }
HWND CGridTextEditor::GetEditorHwnd() { return m_edit.m_hWnd; }
void CGridTextEditor::GetWindowRect(LPRECT lpRect)
{
    if (m_edit.m_hWnd) m_edit.GetWindowRect(lpRect);
    else ::SetRectEmpty(lpRect);
}
void CGridTextEditor::MoveWindow(LPRECT lpRect, BOOL bRepaint) { m_edit.MoveWindow(lpRect, bRepaint); }
BOOL CGridTextEditor::ShowWindow(int nCmdShow) { return m_edit.ShowWindow(nCmdShow); }
BOOL CGridTextEditor::DestroyWindow() { return m_edit.DestroyWindow(); }
void CGridTextEditor::SetFocus() { m_edit.SetFocus(); }
void CGridTextEditor::SetSel(DWORD dwSelection, BOOL bNoScroll)
{
    m_edit.SendMessage(EM_SETSEL, LOWORD(dwSelection), HIWORD(dwSelection));
    if (!bNoScroll) m_edit.SendMessage(EM_SCROLLCARET);
}
void CGridTextEditor::Invalidate(BOOL bErase) { m_edit.Invalidate(bErase); }
void CGridTextEditor::UpdateWindow() { m_edit.UpdateWindow(); }
BOOL CGridTextEditor::IsEditorWindow(CWnd* pWnd) { return pWnd == &m_edit || (pWnd && pWnd->m_hWnd && pWnd->m_hWnd == m_edit.m_hWnd); }

// The grid window's registered messages, registered when the library loads.
namespace {
const UINT cellInfoMessage = ::RegisterWindowMessage("CellInfo");
const UINT selChangeMessage = ::RegisterWindowMessage("SelChange");
const UINT cellChangeMessage = ::RegisterWindowMessage("CellChange");
const UINT getEnumCellMessage = ::RegisterWindowMessage("GetEnumCell");
} // namespace
UINT GridCellInfoMessage() { return cellInfoMessage; }
UINT GridSelChangeMessage() { return selChangeMessage; }
UINT GridCellChangeMessage() { return cellChangeMessage; }
UINT GridGetEnumCellMessage() { return getEnumCellMessage; }
