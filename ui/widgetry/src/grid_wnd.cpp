// The grid window: creation with its view and editor, layout and border, the registered
// messages to its parent, the key routine, and the commit choreography of the editor
// (focus changes, Enter, Escape, the enumeration step, the dialog button, the list).
#include <algorithm>
#include <cstring>

#include "widgetry/grid_wnd.h"

IMPLEMENT_DYNAMIC(CGridWnd, CWnd)

BEGIN_MESSAGE_MAP(CGridWnd, CWnd)
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_PAINT()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_CHAR()
    ON_WM_KEYDOWN()
    ON_CONTROL(EN_SETFOCUS, 4, OnEditSetFocus)
    ON_CONTROL(CBN_SETFOCUS, 7, OnEditSetFocus)
    ON_CONTROL(EN_KILLFOCUS, 4, OnEditKillFocus)
    ON_CONTROL(CBN_KILLFOCUS, 7, OnEditKillFocus)
    ON_CONTROL(CBN_CLOSEUP, 7, OnComboCloseUp)
    ON_CONTROL(CBN_DROPDOWN, 7, OnComboDropDown)
    ON_COMMAND(1, OnCancelEdit)
    ON_COMMAND(2, OnBarCommit)
    ON_COMMAND(3, OnValidate)
    ON_COMMAND(5, OnNextEnumValue)
    ON_COMMAND(6, OnDialogButton)
END_MESSAGE_MAP()

CGridWnd::CGridWnd() : m_pView(new CMyGridView) {}

CGridWnd::~CGridWnd()
{
    if (m_hWnd) DestroyWindow();
    // A view whose window was never made is still ours.
    if (m_pView && !m_pView->m_hWnd) delete m_pView;
    delete m_pEditBar;
}

CGridControlEditor* CGridWnd::Editor() const { return m_pView ? m_pView->m_pEditor : nullptr; }

BOOL CGridWnd::Create(DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID, BOOL bEditable, BOOL bBorder,
                      BOOL bEditBar)
{
    if (bBorder && (dwStyle & WS_BORDER)) dwStyle &= ~WS_BORDER;
    CreateEx(0, AfxRegisterWndClass(CS_DBLCLKS), "GridWnd", dwStyle, rect, pParent, nID);
    if (!m_hWnd) return TRUE;
    if (!m_pView) m_pView = new CMyGridView;
    m_bBorder = bBorder;
    m_pView->m_bOwnFrame = FALSE;
    CRect client;
    GetClientRect(&client);
    CRect viewRect = client;
    if (bBorder) viewRect = CRect(client.left + 1, client.top + 1, client.right - 2, client.bottom - 2);
    m_pView->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, viewRect, this, AFX_IDW_PANE_FIRST, NULL);
    if (bEditable) {
        GridEditorIds& ids = GridEditorIdentifiers();
        ids.list = 7;
        ids.dialogButton = 6;
        ids.validate = 3;
        ids.cancel = 1;
        if (bEditBar) {
            ids.barCommit = 2;
            m_pEditBar = new CGridEditBar;
            m_pEditBar->Create(this, 4);
            m_pView->m_pEditor = m_pEditBar;
            int h = m_pEditBar->GetHeight();
            m_pView->MoveWindow(viewRect.left, viewRect.top + h, viewRect.Width(), viewRect.Height() - h, TRUE);
        } else {
            auto* editor = new CGridInCellEditor;
            editor->Create(m_pView, 4);
            m_pView->m_pCellEditor = editor;
            m_pView->m_bInCellEditing = TRUE;
            m_pView->m_pEditor = editor;
        }
    }
    m_pView->OnInitialUpdate();
    if (Editor()) SetFont(NULL, FALSE);
    m_pView->ShowWindow(SW_SHOWNA);
    return TRUE;
}

// Registered messages: to the parent, with the control id and the record's address.
void CGridWnd::SendGridMessage(UINT message, GRIDCELLMSG& msg)
{
    CWnd* parent = GetParent();
    if (!parent) return;
    parent->SendMessage(message, WPARAM(GetDlgCtrlID()), LPARAM(&msg));
    // Whatever the parent wrote, the text ends within its 512 bytes.
    msg.szText[sizeof msg.szText - 1] = 0;
}

namespace {
GRIDCELLMSG newMessage(UINT row, UINT col)
{
    GRIDCELLMSG msg;
    std::memset(&msg, 0, sizeof msg);
    msg.wRow = WORD(row);
    msg.wCol = WORD(col);
    return msg;
}
} // namespace

void CGridWnd::SetCellStyle(UINT row, UINT col, UINT style)
{
    if (m_pView) m_pView->CGridView::SetCellStyle(row, col, style);
}
WORD CGridWnd::GetCellStyle(UINT row, UINT col) { return m_pView ? m_pView->CGridView::GetCellStyle(row, col) : 0; }
int CGridWnd::SetRowCount(UINT n)
{
    if (m_pView) m_pView->SetRowCount(n);
    return GetRowCount();
}
int CGridWnd::SetColCount(UINT n)
{
    if (m_pView) m_pView->SetColumnCount(n);
    return GetColCount();
}

void CGridWnd::OnSelChange(UINT row, UINT col, DWORD* pFlags, DWORD* pCount, DWORD* pIndex)
{
    if (!GetParent()) return;
    GRIDCELLMSG msg = newMessage(row, col);
    SendGridMessage(GridSelChangeMessage(), msg);
    *pFlags = msg.dwParam1;
    *pCount = msg.dwParam2;
    *pIndex = msg.dwParam3;
}

void CGridWnd::OnSelectionChanged(CWordArray&) {}

void CGridWnd::GetCellText(UINT row, UINT col, CString& rText)
{
    if (!GetParent()) return;
    GRIDCELLMSG msg = newMessage(row, col);
    SendGridMessage(GridCellInfoMessage(), msg);
    rText = msg.szText;
}

void CGridWnd::DrawCellText(CDC* pDC, UINT row, UINT col, RECT* pRect, LPCTSTR lpszText)
{
    bool title = m_pView && (row < m_pView->m_nFixedRows || col < m_pView->m_nFixedCols);
    pDC->DrawText(lpszText, -1, pRect, DT_SINGLELINE | (title ? DT_CENTER : 0));
}

BOOL CGridWnd::OnCellChange(UINT row, UINT col, LPCTSTR lpszText, int index)
{
    if (!GetParent()) return TRUE;
    GRIDCELLMSG msg = newMessage(row, col);
    msg.dwParam2 = DWORD(index);
    // The dialog button proposes no text: the record carries an empty one.
    if (lpszText) {
        size_t n = std::min<size_t>(std::strlen(lpszText), sizeof msg.szText - 1);
        std::memcpy(msg.szText, lpszText, n);
    }
    SendGridMessage(GridCellChangeMessage(), msg);
    return msg.dwParam3 == 0;
}

void CGridWnd::GetEnumText(UINT row, UINT col, int index, CString& rText)
{
    if (!GetParent()) return;
    GRIDCELLMSG msg = newMessage(row, col);
    msg.dwParam2 = DWORD(index);
    SendGridMessage(GridGetEnumCellMessage(), msg);
    rText = msg.szText;
}

void CGridWnd::DrawCurrentCellFrame(CDC* pDC, UINT, UINT, RECT* pCell, DWORD pos)
{
    if (!m_pView) return;
    // The in-cell editor covers an editable cell.
    if (m_pView->m_bInCellEditing && Editor() && (m_pView->m_nCellFlags & 0x4F)) return;
    m_pView->CGridView::DrawCurrentCellFrame(pDC, pCell, pos);
}

void CGridWnd::DrawSelectedRow(CDC* pDC, UINT, UINT, RECT* pRow)
{
    if (m_pView) m_pView->CGridView::DrawSelectedRow(pDC, pRow);
}

void CGridWnd::OnColumnWidthChanging(UINT, int*) {}

// Plain operations.
int CGridWnd::GetEditBarHeight() { return m_pEditBar ? m_pEditBar->GetHeight() : 0; }

void CGridWnd::GetTotalSize(SIZE* pSize)
{
    pSize->cx = 0;
    pSize->cy = GetEditBarHeight();
    if (!m_pView) return;
    for (UINT c = 0; c < m_pView->m_nColCount; ++c) pSize->cx += m_pView->GetColumnWidth(c);
    for (UINT r = 0; r < m_pView->m_nRowCount; ++r) pSize->cy += std::abs(m_pView->GetRowHeight(r));
}

void CGridWnd::ShowEditor(BOOL bShow)
{
    CGridControlEditor* editor = Editor();
    if (!editor) return;
    if (auto* inCell = dynamic_cast<CGridInCellEditor*>(editor)) inCell->m_bShown = bShow;
    editor->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

WORD CGridWnd::SetGridStyle(WORD style, BOOL bRedraw)
{
    if (!m_pView) return 0;
    WORD previous = m_pView->m_nStyle;
    m_pView->m_nStyle = style;
    if (bRedraw && m_hWnd) Invalidate(TRUE);
    return previous;
}
WORD CGridWnd::GetGridStyle() { return m_pView ? m_pView->m_nStyle : 0; }
void CGridWnd::SetOutsideColor(COLORREF colour)
{
    if (m_pView) m_pView->m_crOutside = colour;
}
void CGridWnd::ShowGridLines(BOOL bShow)
{
    if (!m_pView) return;
    m_pView->m_bGridLines = bShow;
    if (!bShow && m_pView->m_crOutside == 0xFFFFFF) m_pView->m_crOutside = ::GetSysColor(COLOR_WINDOW);
}
void CGridWnd::SetRowNumbers(BOOL bOn)
{
    if (m_pView) m_pView->m_bRowNumbers = bOn;
}
void CGridWnd::SetColumnLetters(BOOL bOn)
{
    if (m_pView) m_pView->m_bColumnLetters = bOn;
}
void CGridWnd::ShowRow(UINT row, BOOL bShow)
{
    if (m_pView) m_pView->ShowRow(row, bShow, FALSE);
}
void CGridWnd::ShowColumn(UINT col, BOOL bShow)
{
    if (m_pView) m_pView->ShowColumn(col, bShow, FALSE);
}
void CGridWnd::SetRowHeight(UINT row, int height)
{
    if (m_pView) m_pView->SetRowHeight(row, SHORT(height), TRUE);
}

void CGridWnd::SetColumnWidth(UINT col, int width, UINT flags)
{
    if (!m_pView) return;
    m_pView->SetColumnMinWidth(col, flags == 0 ? width : 0);
    m_pView->SetColumnLock(col, (flags & 16) ? width : 0);
    m_pView->SetColumnShare(col, (flags & 2) ? float(width) : 0.0f);
    if (!(flags & 2)) m_pView->SetColumnWidth(col, WORD(width), TRUE);
}

void CGridWnd::SetColumnShare(UINT col, float percent)
{
    if (m_pView) m_pView->SetColumnShare(col, std::min(percent, 100.0f));
}
float CGridWnd::GetColumnShare(UINT col) { return m_pView ? m_pView->GetColumnShare(col) : 0.0f; }
void CGridWnd::EnableResize(BOOL bEnable)
{
    if (m_pView) m_pView->m_bResize = bEnable;
}
void CGridWnd::EnableColumnResize(BOOL bEnable)
{
    if (m_pView) m_pView->m_bColumnResize = bEnable;
}
void CGridWnd::EnableRowResize(BOOL bEnable)
{
    if (m_pView) m_pView->m_bRowResize = bEnable;
}
int CGridWnd::GetRowHeight(UINT row) { return m_pView ? m_pView->GetRowHeight(row) : 0; }
int CGridWnd::GetColumnWidth(UINT col) { return m_pView ? m_pView->GetColumnWidth(col) : 0; }

void CGridWnd::SetCurrentCell(UINT row, UINT col, BOOL bEdit)
{
    if (!m_pView || !m_pView->m_hWnd) return;
    m_pView->SetCurrentCell(row, col, 0, 0, 0);
    m_pView->SetFocus();
    if (bEdit) m_pView->SendMessage(WM_CHAR, 13);
}

DWORD CGridWnd::GetCurrentCell() { return m_pView ? m_pView->m_nCurrentCell : 0; }

void CGridWnd::GetCellRect(UINT row, UINT col, RECT* pRect)
{
    if (!m_pView) {
        ::SetRectEmpty(pRect);
        return;
    }
    *pRect = m_pView->GetCellRect(GridPos(row, col), nullptr);
}

void CGridWnd::RedrawCell(UINT row, UINT col)
{
    if (!m_pView || !m_pView->m_hWnd) return;
    CRect r = m_pView->GetCellRect(GridPos(row, col), nullptr);
    m_pView->InvalidateRect(&r, TRUE);
    CRect inWindow = r;
    m_pView->ClientToScreen(&inWindow);
    ScreenToClient(&inWindow);
    InvalidateRect(&inWindow, TRUE);
    if (GridPos(row, col) == m_pView->m_nCurrentCell) {
        if (CGridControlEditor* editor = Editor()) editor->Invalidate(FALSE);
        m_pView->OnCurrentCellChanged(row, col);
    }
}

WORD CGridWnd::GetRowCount() { return m_pView ? m_pView->m_nRowCount : 0; }
WORD CGridWnd::GetColCount() { return m_pView ? m_pView->m_nColCount : 0; }

COLORREF CGridWnd::GetCellColor(UINT row, UINT col)
{
    if (!m_pView) return RGB(255, 255, 255);
    bool title = row < m_pView->m_nFixedRows || col < m_pView->m_nFixedCols;
    return title ? m_pView->m_crTitle : m_pView->m_crCell;
}

void CGridWnd::SetFont(LOGFONT* pFont, BOOL bRedraw)
{
    if (!m_pView) return;
    if (pFont) m_pView->SetFont(pFont, bRedraw, 0);
    if (m_pEditBar) {
        m_pEditBar->SetFont(&m_pView->m_font, bRedraw);
        LayoutView(bRedraw);
    }
}

void CGridWnd::LayoutView(BOOL bRepaint)
{
    CRect client;
    GetClientRect(&client);
    CRect viewRect = client;
    if (m_bBorder) viewRect = CRect(client.left + 1, client.top + 1, client.right - 2, client.bottom - 2);
    int h = GetEditBarHeight();
    if (m_pEditBar) {
        CRect bar(viewRect.left, viewRect.top, viewRect.right, viewRect.top + h);
        m_pEditBar->MoveWindow(&bar, bRepaint);
    }
    m_pView->MoveWindow(viewRect.left, viewRect.top + h, viewRect.Width(), std::max(0, viewRect.Height() - h), bRepaint);
}

void CGridWnd::AdjustColumnWidths(int, int fromColumn)
{
    if (m_pView) m_pView->AdjustColumnWidths(fromColumn);
}

BOOL CGridWnd::SetSelectedRows(CWordArray& rows, BOOL bRedraw)
{
    return m_pView ? m_pView->SetSelectedRows(rows, bRedraw) : FALSE;
}

void CGridWnd::SetEnterKeyMove(UINT nKey)
{
    if (CGridControlEditor* editor = Editor()) editor->SetEnterKey(nKey);
}

UINT CGridWnd::GetEndEditKey()
{
    CGridControlEditor* editor = Editor();
    return editor ? editor->GetEndKey() : 0;
}

BOOL CGridWnd::CommitEdit()
{
    CGridControlEditor* editor = Editor();
    if (!m_pView || !editor) return FALSE;
    UINT row = m_pView->CurrentRow(), col = m_pView->CurrentCol();
    if (row < m_pView->m_nFixedRows || col < m_pView->m_nFixedCols) return FALSE;
    CString text;
    editor->GetWindowText(text);
    int index = editor->InEnumMode() && editor->m_list.m_hWnd ? editor->m_list.GetCurSel() : -1;
    CString old;
    GetCellText(row, col, old);
    if (text == old) return TRUE;
    if (OnCellChange(row, col, text, index)) {
        CRect r = m_pView->GetCellRect(GridPos(row, col), nullptr);
        m_pView->InvalidateRect(&r, TRUE);
        if (m_pEditBar) m_pView->SetFocus();
        return TRUE;
    }
    editor->SetWindowText(text);
    return FALSE;
}

// Messages.
void CGridWnd::OnSetFocus(CWnd*)
{
    if (m_pView && m_pView->m_hWnd) m_pView->SetFocus();
}
void CGridWnd::OnKillFocus(CWnd*) {}

void CGridWnd::OnPaint()
{
    if (!m_bBorder) {
        Default();
        return;
    }
    CPaintDC dc(this);
    CRect c;
    GetClientRect(&c);
    int w = c.Width(), h = c.Height();
    struct Line { CRect r; COLORREF colour; };
    const Line lines[] = {{CRect(0, 0, w, 1), ::GetSysColor(COLOR_BTNSHADOW)},
                          {CRect(0, 0, 1, h), ::GetSysColor(COLOR_BTNSHADOW)},
                          {CRect(w - 1, 0, w, h), RGB(255, 255, 255)},
                          {CRect(0, h - 1, w, h), RGB(255, 255, 255)},
                          {CRect(w - 2, 1, w - 1, h - 1), ::GetSysColor(COLOR_BTNFACE)},
                          {CRect(1, h - 2, w - 1, h - 1), ::GetSysColor(COLOR_BTNFACE)}};
    for (const Line& l : lines) {
        dc.SetBkColor(l.colour);
        dc.ExtTextOut(0, 0, ETO_OPAQUE, &l.r, "", 0, NULL);
    }
}

void CGridWnd::OnDestroy()
{
    if (m_pEditBar) {
        m_pEditBar->DestroyWindow();
        delete m_pEditBar;
        m_pEditBar = nullptr;
    }
    CMyGridView* view = m_pView;
    m_pView = nullptr;
    if (view) {
        if (view->m_hWnd) view->DestroyWindow();
        else delete view;
    }
    CWnd::OnDestroy();
}

void CGridWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    if (!m_pView || !m_pView->m_hWnd) return;
    m_pView->SetRedraw(FALSE);
    LayoutView(FALSE);
    m_pView->SetRedraw(TRUE);
    Invalidate(TRUE);
}

void CGridWnd::OnLButtonDblClk(UINT, CPoint)
{
    if (m_pView && m_pView->m_hWnd) m_pView->SendMessage(WM_CHAR, 13);
}

void CGridWnd::OnChar(UINT nChar, UINT, UINT)
{
    if (!m_pView) return;
    DWORD flags = m_pView->m_nCellFlags;
    CGridControlEditor* editor = Editor();
    if (nChar == 9) {
        CWnd* container = GetParent();
        CWnd* next = container ? container->GetNextDlgTabItem(this, ::GetKeyState(VK_SHIFT) < 0) : nullptr;
        if (next && next->m_hWnd != m_hWnd) {
            if (editor) editor->ShowWindow(SW_HIDE);
            next->SetFocus();
        }
        return;
    }
    if (nChar == 13) {
        if (!editor) return;
        if (flags & GCF_ENUM) SendMessage(WM_COMMAND, 5);
        else if (flags & GCF_DIALOG) SendMessage(WM_COMMAND, 6);
        else if (editor->IsTypingEnabled()) editor->SetFocus();
        return;
    }
    if (!editor || !editor->IsTypingEnabled()) return;
    if (nChar == 27) {
        char c = 27;
        if (editor->CheckChar(&c, FALSE)) editor->SetFocus();
        return;
    }
    editor->SetFocus();
    CGridInPlaceEdit* field = (flags & GCF_ENUM) ? editor->m_pListEdit : editor->m_pEdit;
    if (field && field->m_hWnd) field->SendMessage(WM_CHAR, nChar);
}

void CGridWnd::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (m_pView) m_pView->CGridView::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CGridWnd::OnEditSetFocus()
{
    if (CGridControlEditor* editor = Editor()) editor->OnEditorFocus();
}

void CGridWnd::OnEditKillFocus()
{
    CGridControlEditor* editor = Editor();
    if (editor && editor->CanLoseFocus(GetFocus())) CommitEdit();
}

void CGridWnd::OnComboCloseUp()
{
    // Only the edit bar's list is a child of the grid window.
    CComboBox* list = static_cast<CComboBox*>(GetDlgItem(int(GridEditorIdentifiers().list)));
    CGridControlEditor* editor = Editor();
    if (!list || !editor || !m_pEditBar || !m_pView) return;
    UINT row = m_pView->CurrentRow(), col = m_pView->CurrentCol();
    editor->m_list.ShowDropDown(FALSE);
    int sel = editor->m_list.GetCurSel();
    CString text;
    if (sel >= 0) {
        GetEnumText(row, col, sel, text);
        if (editor->InEnumMode()) editor->m_list.SetCurSel(sel);
        editor->SetWindowText(text);
    } else {
        editor->GetWindowText(text);
    }
    editor->UpdateWindow();
    if (OnCellChange(row, col, text, sel)) {
        editor->SetModify(TRUE);
        return;
    }
    DWORD flags = 0, count = 0, index = DWORD(-1);
    OnSelChange(row, col, &flags, &count, &index);
    CString entry;
    GetEnumText(row, col, int(index), entry);
    editor->m_list.SetCurSel(int(index));
    editor->SetWindowText(entry);
}

void CGridWnd::OnComboDropDown()
{
    if (CGridControlEditor* editor = Editor()) editor->SizeDropDown();
}

void CGridWnd::OnCancelEdit()
{
    CGridControlEditor* editor = Editor();
    if (!m_pView || !editor) return;
    UINT row = m_pView->CurrentRow(), col = m_pView->CurrentCol();
    CString text;
    GetCellText(row, col, text);
    DWORD flags = 0, count = 0, index = DWORD(-1);
    OnSelChange(row, col, &flags, &count, &index);
    if (editor->InEnumMode()) editor->m_list.SetCurSel(int(index));
    editor->SetWindowText(text);
    if (m_pEditBar) m_pEditBar->SetButtonPushed(GridEditorIdentifiers().cancel, FALSE);
    m_pView->SetFocus();
}

void CGridWnd::OnBarCommit()
{
    if (m_pEditBar) m_pEditBar->SetButtonPushed(GridEditorIdentifiers().barCommit, FALSE);
    CommitEdit();
    if (m_pView) m_pView->SetFocus();
}

void CGridWnd::OnValidate()
{
    if (m_pView) m_pView->SetFocus();
}

void CGridWnd::OnNextEnumValue()
{
    CGridControlEditor* editor = Editor();
    if (!editor || !m_pView) return;
    UINT row = m_pView->CurrentRow(), col = m_pView->CurrentCol();
    bool enumMode = editor->InEnumMode() && editor->m_list.m_hWnd;
    int cur = enumMode ? editor->m_list.GetCurSel() : -1;
    int n = enumMode ? editor->m_list.GetCount() : 0;
    int next = cur < n - 1 ? cur + 1 : 0;
    CString text;
    GetEnumText(row, col, next, text);
    if (enumMode) editor->m_list.SetCurSel(next);
    editor->SetWindowText(text);
    editor->UpdateWindow();
    if (OnCellChange(row, col, text, next)) {
        editor->SetModify(TRUE);
    } else {
        CString previous;
        GetEnumText(row, col, cur, previous);
        if (enumMode) editor->m_list.SetCurSel(cur);
        editor->SetWindowText(previous);
    }
    RedrawCell(row, col);
}

void CGridWnd::OnDialogButton()
{
    if (!m_pView || !(m_pView->m_nCellFlags & GCF_DIALOG)) return;
    UINT row = m_pView->CurrentRow(), col = m_pView->CurrentCol();
    if (OnCellChange(row, col, NULL, -1)) {
        CRect r = m_pView->GetCellRect(GridPos(row, col), nullptr);
        m_pView->InvalidateRect(&r, TRUE);
    }
    m_pView->SetFocus();
    if (CGridControlEditor* editor = Editor()) {
        CString text;
        GetCellText(row, col, text);
        editor->SetWindowText(text);
    }
}
