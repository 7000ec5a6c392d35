// The two cell editors of the grid window: the controls they are made of, the in-cell
// layout over the current cell, the bar layout above the grid, the drop-down list's
// entries and size.
#include <algorithm>

#include "widgetry/grid_editors.h"

CGridControlEditor::CGridControlEditor()
    : m_nFlags(0), m_rcEditor{0, 0, 0, 0}, m_nDropWidth(0), m_pListEdit(nullptr), m_pEdit(nullptr),
      m_pDialogButton(nullptr)
{
}

CGridControlEditor::~CGridControlEditor()
{
    if (m_pListEdit && m_pListEdit->m_hWnd) m_pListEdit->UnsubclassWindow();
    delete m_pListEdit;
    delete m_pEdit;
    delete m_pDialogButton;
    if (m_list.m_hWnd) m_list.DestroyWindow();
}

BOOL CGridControlEditor::Create(CWnd* pParent, UINT nID)
{
    const GridEditorIds& ids = GridEditorIdentifiers();
    m_pParent = pParent;
    CRect client(0, 0, 0, 0);
    if (pParent) pParent->GetClientRect(&client);
    m_pDialogButton = new CStateBitmapButton;
    m_pDialogButton->LoadBitmaps("DIALOGU", "DIALOGD", "DIALOGF", "DIALOGX");
    m_pDialogButton->Create("DIALOG", WS_CHILD | BS_OWNERDRAW, CRect(0, 0, 19, 19), pParent, ids.dialogButton);
    m_list.Create(WS_CHILD | WS_DISABLED | WS_VSCROLL | WS_HSCROLL | CBS_DROPDOWN, CRect(19, 0, client.right, 19),
                  pParent, ids.list);
    m_nItemHeight = m_list.GetItemHeight(0);
    m_pListEdit = new CGridInPlaceEdit;
    HWND field = m_list.m_hWnd ? ::GetWindow(m_list.m_hWnd, GW_CHILD) : NULL;
    CRect fieldRect(0, 0, 0, 0);
    if (field) {
        m_pListEdit->m_pfnOldProc = reinterpret_cast<WNDPROC>(::GetWindowLongPtr(field, GWLP_WNDPROC));
        m_pListEdit->SubclassWindow(field);
        ::GetWindowRect(field, &fieldRect);
    }
    m_pListEdit->m_pOwner = pParent;
    m_pEdit = new CGridInPlaceEdit;
    m_pEdit->Create(WS_CHILD | ES_MULTILINE | ES_AUTOHSCROLL, CRect(1, 1, fieldRect.Width() - 1, m_nItemHeight),
                    pParent, nID);
    m_pEdit->m_pOwner = pParent;
    return TRUE;
}

CWnd* CGridControlEditor::ActiveControl() { return InEnumMode() ? static_cast<CWnd*>(&m_list) : m_pEdit; }

BOOL CGridControlEditor::IsTypingEnabled()
{
    return (m_pEdit && m_pEdit->m_hWnd && m_pEdit->IsWindowEnabled()) || (m_list.m_hWnd && m_list.IsWindowEnabled());
}

void CGridControlEditor::SetFont(CFont* pFont, BOOL bRedraw)
{
    WPARAM font = WPARAM(pFont ? pFont->GetSafeHandle() : NULL);
    if (m_pEdit && m_pEdit->m_hWnd) m_pEdit->SendMessage(WM_SETFONT, font, bRedraw);
    if (m_list.m_hWnd) m_list.SendMessage(WM_SETFONT, font, bRedraw);
    if (m_list.m_hWnd) m_nItemHeight = m_list.GetItemHeight(0);
    CRect r = m_rcEditor;
    if (m_pParent && m_pParent->m_hWnd) m_pParent->ScreenToClient(&r);
    MoveWindow(&r, TRUE);
}

CFont* CGridControlEditor::GetFont()
{
    if (!m_pEdit || !m_pEdit->m_hWnd) return nullptr;
    return CFont::FromHandle(HFONT(m_pEdit->SendMessage(WM_GETFONT)));
}

void CGridControlEditor::SetModify(BOOL bModified)
{
    CGridInPlaceEdit* field = ActiveField();
    if (field && field->m_hWnd) field->SendMessage(EM_SETMODIFY, bModified);
}

BOOL CGridControlEditor::GetModify()
{
    CGridInPlaceEdit* field = ActiveField();
    return field && field->m_hWnd && field->SendMessage(EM_GETMODIFY);
}

void CGridControlEditor::SetWindowText(LPCTSTR lpszText)
{
    CWnd* control = ActiveControl();
    if (!control || !control->m_hWnd) return;
    // The text set here is accepted before the field's filter sees it change.
    CGridInPlaceEdit* field = ActiveField();
    if (field) field->m_strAccepted = lpszText ? lpszText : "";
    control->SetWindowText(lpszText);
    if (field && field->m_hWnd) field->GetWindowText(field->m_strAccepted);
}

void CGridControlEditor::GetWindowText(CString& rText)
{
    CWnd* control = ActiveControl();
    if (control && control->m_hWnd) control->GetWindowText(rText);
    else rText.Empty();
}

HWND CGridControlEditor::GetEditorHwnd()
{
    CWnd* control = ActiveControl();
    return control ? control->m_hWnd : NULL;
}

void CGridControlEditor::GetWindowRect(LPRECT lpRect) { *lpRect = m_rcEditor; }

BOOL CGridControlEditor::ShowWindow(int nCmdShow)
{
    if (nCmdShow) {
        UpdateControls();
        return TRUE;
    }
    if (m_list.m_hWnd) m_list.ShowWindow(SW_HIDE);
    if (m_pEdit && m_pEdit->m_hWnd) m_pEdit->ShowWindow(SW_HIDE);
    if (m_pDialogButton && m_pDialogButton->m_hWnd) m_pDialogButton->ShowWindow(SW_HIDE);
    return TRUE;
}

BOOL CGridControlEditor::DestroyWindow()
{
    if (m_pListEdit && m_pListEdit->m_hWnd) m_pListEdit->UnsubclassWindow();
    if (!m_list.m_hWnd || !m_list.DestroyWindow()) return FALSE;
    if (!m_pEdit || !m_pEdit->m_hWnd || !m_pEdit->DestroyWindow()) return FALSE;
    if (!m_pDialogButton || !m_pDialogButton->m_hWnd || !m_pDialogButton->DestroyWindow()) return FALSE;
    return TRUE;
}

void CGridControlEditor::SetFocus()
{
    if (InEnumMode()) {
        m_list.SetFocus();
        m_list.SetEditSel(0, -1);
    } else if (m_pEdit && m_pEdit->m_hWnd) {
        m_pEdit->SetFocus();
        m_pEdit->SetSel(0, -1);
        m_pEdit->SendMessage(EM_SCROLLCARET);
    }
}

void CGridControlEditor::SetSel(DWORD dwSelection, BOOL bNoScroll)
{
    SetSelection(LOWORD(dwSelection), HIWORD(dwSelection), bNoScroll);
}

void CGridControlEditor::SetSelection(int nStart, int nEnd, BOOL bNoScroll)
{
    if (InEnumMode()) {
        m_list.SetEditSel(nStart, nEnd);
    } else if (m_pEdit && m_pEdit->m_hWnd) {
        m_pEdit->SendMessage(EM_SETSEL, WPARAM(nStart), LPARAM(nEnd));
        if (!bNoScroll) m_pEdit->SendMessage(EM_SCROLLCARET);
    }
}

void CGridControlEditor::Invalidate(BOOL bErase)
{
    CWnd* control = ActiveControl();
    if (control && control->m_hWnd) control->Invalidate(bErase);
}

void CGridControlEditor::UpdateWindow()
{
    CWnd* control = ActiveControl();
    if (control && control->m_hWnd) control->UpdateWindow();
}

BOOL CGridControlEditor::IsEditorWindow(CWnd* pWnd)
{
    if (!pWnd || !pWnd->m_hWnd) return FALSE;
    HWND h = pWnd->m_hWnd;
    return h == m_list.m_hWnd || (m_pListEdit && h == m_pListEdit->m_hWnd) || (m_pEdit && h == m_pEdit->m_hWnd) ||
           (m_pDialogButton && h == m_pDialogButton->m_hWnd);
}

void CGridControlEditor::OnEditorFocus() {}
BOOL CGridControlEditor::CanLoseFocus(CWnd*) { return TRUE; }
BOOL CGridControlEditor::IsShown() { return TRUE; }

void CGridControlEditor::SetCellFlags(DWORD dwFlags)
{
    if (dwFlags == m_nFlags) return;
    m_nFlags = dwFlags;
    if (m_pEdit) m_pEdit->m_nFlags = dwFlags;
    if (m_pListEdit) m_pListEdit->m_nFlags = dwFlags;
}

void CGridControlEditor::FillList(const CStringArray& entries)
{
    if (!InEnumMode() || !m_list.m_hWnd) return;
    CRect r;
    m_list.GetWindowRect(&r);
    m_nDropWidth = r.Width();
    CClientDC dc(&m_list);
    dc.SetMapMode(MM_TEXT);
    CFont* font = CFont::FromHandle(HFONT(m_list.SendMessage(WM_GETFONT)));
    CFont* old = font && font->GetSafeHandle() ? dc.SelectObject(font) : nullptr;
    // A list of up to 65,535 entries is filled without repainting it at every entry.
    m_list.SetRedraw(FALSE);
    m_list.ResetContent();
    for (int i = 0; i < entries.GetSize(); ++i) {
        m_list.AddString(entries[i]);
        m_nDropWidth = std::max<int>(m_nDropWidth, dc.GetTextExtent(entries[i]).cx);
    }
    m_list.SetRedraw(TRUE);
    m_list.Invalidate();
    if (old) dc.SelectObject(old);
    m_nDropWidth = std::max<int>(m_nDropWidth, r.Width());
}

BOOL CGridControlEditor::CheckChar(char* pChar, BOOL bAllowBackspace)
{
    CString text;
    GetWindowText(text);
    DWORD selection = 0;
    if (InEnumMode()) selection = DWORD(m_list.SendMessage(CB_GETEDITSEL));
    else if (m_pEdit && m_pEdit->m_hWnd) selection = DWORD(m_pEdit->SendMessage(EM_GETSEL));
    return GridCheckChar(pChar, text, selection, m_nFlags, bAllowBackspace);
}

void CGridControlEditor::SizeDropDown()
{
    if (!m_list.m_hWnd) return;
    m_list.SendMessage(CB_SETDROPPEDWIDTH, WPARAM(m_nDropWidth));
    CRect field;
    m_list.GetWindowRect(&field);
    CWnd* parent = m_list.GetParent();
    if (parent) parent->ScreenToClient(&field);
    int f = field.Height(), top = field.top;
    int n = m_list.GetCount(), item = m_list.GetItemHeight(0);
    CRect dropped;
    m_list.GetDroppedControlRect(&dropped);
    int present = dropped.Height();
    if (item != 0 && (present - f - 2) / item == n) return;
    int height = f + 2;
    // With no entries, or entries of no height, the list is the field and its border.
    if (n > 0 && item > 0) {
        CRect client(0, 0, 0, 0);
        if (parent) parent->GetClientRect(&client);
        int above = top / item, below = (client.Height() - top - f - 2) / item;
        int k = std::max(std::max(above, below), 2);
        height = std::min(item * k + f + 2, item * n + f + 2);
    }
    if (height != present) m_list.MoveWindow(field.left, field.top, field.Width(), height, FALSE);
}

void CGridControlEditor::SetEnterKey(UINT nKey)
{
    if (m_pEdit) m_pEdit->m_nEnterKey = nKey;
    if (m_pListEdit) m_pListEdit->m_nEnterKey = nKey;
}

UINT CGridControlEditor::GetEndKey()
{
    CGridInPlaceEdit* field = ActiveField();
    return field ? field->m_nEndKey : 0;
}

// The editor laid over the current cell.
CGridInCellEditor::CGridInCellEditor() : m_bShown(TRUE) {}

BOOL CGridInCellEditor::Create(CWnd* pParent, UINT nID)
{
    CGridControlEditor::Create(pParent, nID);
    if (m_pEdit && m_pEdit->m_hWnd) m_pEdit->ModifyStyle(0, WS_BORDER | WS_CLIPSIBLINGS);
    return TRUE;
}

void CGridInCellEditor::MoveWindow(LPRECT lpRect, BOOL bRepaint)
{
    CRect rect = *lpRect;
    CRect r(rect.left, rect.top, rect.right + 1, rect.bottom + 1);
    // A pending edit is closed: Enter gives the focus back to the grid.
    if (InEnumMode()) {
        if (m_list.m_hWnd) {
            int sel = m_list.GetCurSel();
            if (m_list.GetDroppedState()) m_list.ShowDropDown(FALSE);
            m_list.SetCurSel(sel);
            if (m_pListEdit && m_pListEdit->m_hWnd) m_pListEdit->SendMessage(WM_CHAR, 13);
        }
    } else if (m_pEdit && m_pEdit->m_hWnd) {
        m_pEdit->SendMessage(WM_CHAR, 13);
    }
    CRect screen = rect;
    if (m_pParent && m_pParent->m_hWnd) m_pParent->ClientToScreen(&screen);
    m_rcEditor = screen;
    if (m_list.m_hWnd) {
        CRect field;
        m_list.GetWindowRect(&field);
        m_list.MoveWindow(r.left, r.top, r.Width(), field.Height(), bRepaint);
    }
    int bw = 0;
    if (m_pDialogButton && m_pDialogButton->m_hWnd) {
        // A button without its bitmap has no width and stays hidden.
        bw = std::min(m_pDialogButton->m_nWidth, r.Width());
        int h = 0;
        if (m_pDialogButton->m_nWidth > 0)
            h = std::min(bw * m_pDialogButton->m_nHeight / m_pDialogButton->m_nWidth, r.Height());
        m_pDialogButton->MoveWindow(r.right - bw, r.top, bw, h, bRepaint);
    }
    if (m_pEdit && m_pEdit->m_hWnd) {
        if (m_nFlags & GCF_DIALOG) m_pEdit->MoveWindow(r.left, r.top, r.right + 1 - bw - r.left, r.Height(), bRepaint);
        else m_pEdit->MoveWindow(r.left + 1, r.top + 1, r.Width() - 2, r.Height() - 2, bRepaint);
    }
}

BOOL CGridInCellEditor::IsShown() { return m_bShown; }

void CGridInCellEditor::UpdateControls()
{
    bool shown = m_bShown != FALSE;
    if (!InEnumMode()) {
        if (m_list.m_hWnd) m_list.ShowWindow(SW_HIDE);
        if (m_pDialogButton && m_pDialogButton->m_hWnd)
            m_pDialogButton->ShowWindow((m_nFlags & GCF_DIALOG) && shown && m_pDialogButton->m_nWidth > 0 ? SW_SHOW
                                                                                                            : SW_HIDE);
        if (m_pEdit && m_pEdit->m_hWnd) {
            bool enabled = (m_nFlags & 15) != 0;
            m_pEdit->EnableWindow(enabled);
            m_pEdit->ShowWindow(enabled && shown ? SW_SHOW : SW_HIDE);
        }
    } else {
        if (m_pDialogButton && m_pDialogButton->m_hWnd) m_pDialogButton->ShowWindow(SW_HIDE);
        if (m_pEdit && m_pEdit->m_hWnd) m_pEdit->ShowWindow(SW_HIDE);
        if (m_list.m_hWnd) {
            m_list.EnableWindow(TRUE);
            m_list.ShowWindow(shown ? SW_SHOW : SW_HIDE);
        }
    }
}

// The edit bar above the grid.
CGridEditBar::CGridEditBar() : m_pValidate(nullptr), m_pCancel(nullptr) {}

CGridEditBar::~CGridEditBar()
{
    delete m_pValidate;
    delete m_pCancel;
}

BOOL CGridEditBar::Create(CWnd* pParent, UINT nID)
{
    CGridControlEditor::Create(pParent, nID);
    const GridEditorIds& ids = GridEditorIdentifiers();
    m_pValidate = new CStateBitmapButton;
    m_pValidate->LoadBitmaps("VALIDEU", "VALIDED", "VALIDEF", "VALIDEX");
    m_pCancel = new CStateBitmapButton;
    m_pCancel->LoadBitmaps("INVALIDEU", "INVALIDED", "INVALIDEF", "INVALIDEX");
    m_pValidate->Create("VALIDE", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(38, 0, 57, 19), pParent, ids.validate);
    m_pCancel->Create("INVALIDE", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(19, 0, 38, 19), pParent, ids.cancel);
    if (m_pDialogButton->m_hWnd) m_pDialogButton->ShowWindow(SW_SHOW);
    if (m_list.m_hWnd) m_list.ShowWindow(SW_SHOW);
    if (m_pEdit->m_hWnd) m_pEdit->ShowWindow(SW_SHOW);
    return TRUE;
}

int CGridEditBar::GetHeight()
{
    if (!m_list.m_hWnd) return 0;
    CRect r;
    m_list.GetWindowRect(&r);
    return r.Height();
}

void CGridEditBar::MoveWindow(LPRECT lpRect, BOOL bRepaint)
{
    CRect rect = *lpRect;
    int h = GetHeight();
    if (m_pDialogButton && m_pDialogButton->m_hWnd) m_pDialogButton->MoveWindow(0, 0, h, h, bRepaint);
    if (m_pCancel && m_pCancel->m_hWnd) m_pCancel->MoveWindow(h, 0, h, h, bRepaint);
    if (m_pValidate && m_pValidate->m_hWnd) m_pValidate->MoveWindow(2 * h, 0, h, h, bRepaint);
    // The field starts after the three buttons.
    int left = std::max<int>(rect.left, 3 * h);
    int width = std::max<int>(rect.right - left, 0);
    CRect listRect(0, 0, 0, 0), editRect(0, 0, 0, 0);
    if (m_list.m_hWnd) m_list.GetWindowRect(&listRect);
    if (m_pEdit && m_pEdit->m_hWnd) m_pEdit->GetWindowRect(&editRect);
    if (m_pEdit && m_pEdit->m_hWnd)
        m_pEdit->MoveWindow(left + 1, rect.top + (h - m_nItemHeight - 1) / 2,
                            std::max(0, width - (listRect.Width() - editRect.Width() + 2)), m_nItemHeight - 1, bRepaint);
    if (m_list.m_hWnd) m_list.MoveWindow(left, rect.top, width, h, bRepaint);
    CRect editor(0, rect.top, left + width, rect.top + h);
    if (m_pParent && m_pParent->m_hWnd) m_pParent->ClientToScreen(&editor);
    m_rcEditor = editor;
}

BOOL CGridEditBar::ShowWindow(int nCmdShow)
{
    if (nCmdShow) return CGridControlEditor::ShowWindow(nCmdShow);
    CGridControlEditor::ShowWindow(SW_HIDE);
    if (m_pValidate && m_pValidate->m_hWnd) m_pValidate->ShowWindow(SW_HIDE);
    if (m_pCancel && m_pCancel->m_hWnd) m_pCancel->ShowWindow(SW_HIDE);
    return TRUE;
}

BOOL CGridEditBar::DestroyWindow()
{
    if (!CGridControlEditor::DestroyWindow()) return FALSE;
    if (!m_pValidate || !m_pValidate->m_hWnd || !m_pValidate->DestroyWindow()) return FALSE;
    return m_pCancel && m_pCancel->m_hWnd && m_pCancel->DestroyWindow();
}

BOOL CGridEditBar::IsEditorWindow(CWnd* pWnd)
{
    if (CGridControlEditor::IsEditorWindow(pWnd)) return TRUE;
    if (!pWnd || !pWnd->m_hWnd) return FALSE;
    return (m_pValidate && pWnd->m_hWnd == m_pValidate->m_hWnd) || (m_pCancel && pWnd->m_hWnd == m_pCancel->m_hWnd);
}

void CGridEditBar::OnEditorFocus()
{
    if (m_pValidate && m_pValidate->m_hWnd) m_pValidate->EnableWindow(TRUE);
    if (m_pCancel && m_pCancel->m_hWnd) m_pCancel->EnableWindow(TRUE);
}

BOOL CGridEditBar::CanLoseFocus(CWnd* pWnd)
{
    if (pWnd && pWnd->m_hWnd &&
        ((m_pValidate && pWnd->m_hWnd == m_pValidate->m_hWnd) || (m_pCancel && pWnd->m_hWnd == m_pCancel->m_hWnd)))
        return FALSE;
    if (m_pValidate && m_pValidate->m_hWnd) m_pValidate->EnableWindow(FALSE);
    if (m_pCancel && m_pCancel->m_hWnd) m_pCancel->EnableWindow(FALSE);
    return TRUE;
}

BOOL CGridEditBar::IsShown() { return TRUE; }

void CGridEditBar::UpdateControls()
{
    if (m_pDialogButton && m_pDialogButton->m_hWnd) m_pDialogButton->EnableWindow((m_nFlags & GCF_DIALOG) != 0);
    bool kind = (m_nFlags & 15) != 0;
    if (m_list.m_hWnd && m_pEdit && m_pEdit->m_hWnd) {
        if (kind && InEnumMode()) {
            m_list.ModifyStyle(WS_CLIPSIBLINGS, 0);
            m_pEdit->ModifyStyle(0, WS_CLIPSIBLINGS);
            m_pEdit->EnableWindow(FALSE);
            m_list.EnableWindow(TRUE);
        } else if (kind) {
            m_pEdit->ModifyStyle(WS_CLIPSIBLINGS, 0);
            m_list.ModifyStyle(0, WS_CLIPSIBLINGS);
            m_list.EnableWindow(FALSE);
            m_pEdit->EnableWindow(TRUE);
        } else {
            m_list.EnableWindow(FALSE);
            m_pEdit->EnableWindow(FALSE);
        }
    }
    if (m_pValidate && m_pValidate->m_hWnd) m_pValidate->EnableWindow(FALSE);
    if (m_pCancel && m_pCancel->m_hWnd) m_pCancel->EnableWindow(FALSE);
}

void CGridEditBar::SetButtonPushed(UINT nID, BOOL bPushed)
{
    const GridEditorIds& ids = GridEditorIdentifiers();
    if (nID == ids.barCommit && m_pValidate && m_pValidate->m_hWnd) m_pValidate->SetState(bPushed);
    else if (nID == ids.cancel && m_pCancel && m_pCancel->m_hWnd) m_pCancel->SetState(bPushed);
}
