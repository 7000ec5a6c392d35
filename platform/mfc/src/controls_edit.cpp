// CEdit and CScrollBar: their members send the control's own messages.
#include "afxwin.h"
#include "control_send.h"

using mfc::send;

IMPLEMENT_DYNAMIC(CEdit, CWnd)
IMPLEMENT_DYNAMIC(CScrollBar, CWnd)

BOOL CEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("EDIT", NULL, dwStyle, rect, pParentWnd, nID);
}
BOOL CEdit::CanUndo() const { return BOOL(send(this, EM_CANUNDO)); }
int CEdit::GetLineCount() const { return int(send(this, EM_GETLINECOUNT)); }
BOOL CEdit::GetModify() const { return BOOL(send(this, EM_GETMODIFY)); }
void CEdit::SetModify(BOOL b) { send(this, EM_SETMODIFY, WPARAM(b)); }
void CEdit::GetRect(LPRECT r) const { send(this, EM_GETRECT, 0, LPARAM(r)); }
DWORD CEdit::GetSel() const { return DWORD(send(this, EM_GETSEL)); }
void CEdit::GetSel(int& start, int& end) const
{
    DWORD startPos = 0, endPos = 0;
    send(this, EM_GETSEL, WPARAM(&startPos), LPARAM(&endPos));
    start = int(startPos);
    end = int(endPos);
}
int CEdit::GetLine(int i, LPTSTR s) const { return int(send(this, EM_GETLINE, WPARAM(i), LPARAM(s))); }
// The first word of the buffer tells the control its size.
int CEdit::GetLine(int i, LPTSTR s, int n) const
{
    if (n < int(sizeof(WORD))) return 0;
    *reinterpret_cast<WORD*>(s) = WORD(n);
    return int(send(this, EM_GETLINE, WPARAM(i), LPARAM(s)));
}
void CEdit::EmptyUndoBuffer() { send(this, EM_EMPTYUNDOBUFFER); }
int CEdit::LineFromChar(int i) const { return int(send(this, EM_LINEFROMCHAR, WPARAM(i))); }
int CEdit::LineIndex(int line) const { return int(send(this, EM_LINEINDEX, WPARAM(line))); }
int CEdit::LineLength(int line) const { return int(send(this, EM_LINELENGTH, WPARAM(line))); }
void CEdit::LineScroll(int lines, int chars) { send(this, EM_LINESCROLL, WPARAM(chars), LPARAM(lines)); }
void CEdit::ReplaceSel(LPCTSTR s, BOOL canUndo) { send(this, EM_REPLACESEL, WPARAM(canUndo), LPARAM(s)); }
void CEdit::SetPasswordChar(TCHAR ch) { send(this, EM_SETPASSWORDCHAR, WPARAM(BYTE(ch))); }
void CEdit::SetRect(LPCRECT r) { send(this, EM_SETRECT, 0, LPARAM(r)); }
void CEdit::SetSel(DWORD selection, BOOL noScroll)
{
    send(this, EM_SETSEL, LOWORD(selection), HIWORD(selection));
    if (!noScroll) send(this, EM_SCROLLCARET);
}
void CEdit::SetSel(int start, int end, BOOL noScroll)
{
    send(this, EM_SETSEL, WPARAM(start), LPARAM(end));
    if (!noScroll) send(this, EM_SCROLLCARET);
}
BOOL CEdit::SetTabStops(int n, LPINT tabs) { return BOOL(send(this, EM_SETTABSTOPS, WPARAM(n), LPARAM(tabs))); }
BOOL CEdit::Undo() { return BOOL(send(this, EM_UNDO)); }
BOOL CEdit::SetReadOnly(BOOL b) { return BOOL(send(this, EM_SETREADONLY, WPARAM(b))); }
int CEdit::GetFirstVisibleLine() const { return int(send(this, EM_GETFIRSTVISIBLELINE)); }
TCHAR CEdit::GetPasswordChar() const { return TCHAR(send(this, EM_GETPASSWORDCHAR)); }
void CEdit::LimitText(int n) { send(this, EM_LIMITTEXT, WPARAM(n)); }
void CEdit::SetLimitText(UINT n) { send(this, EM_SETLIMITTEXT, n); }
UINT CEdit::GetLimitText() const { return UINT(send(this, EM_GETLIMITTEXT)); }

BOOL CScrollBar::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("SCROLLBAR", NULL, dwStyle, rect, pParentWnd, nID);
}
int CScrollBar::GetScrollPos() const { return ::GetScrollPos(m_hWnd, SB_CTL); }
int CScrollBar::SetScrollPos(int pos, BOOL redraw) { return ::SetScrollPos(m_hWnd, SB_CTL, pos, redraw); }
void CScrollBar::GetScrollRange(LPINT minPos, LPINT maxPos) const { ::GetScrollRange(m_hWnd, SB_CTL, minPos, maxPos); }
void CScrollBar::SetScrollRange(int minPos, int maxPos, BOOL redraw)
{
    ::SetScrollRange(m_hWnd, SB_CTL, minPos, maxPos, redraw);
}
void CScrollBar::ShowScrollBar(BOOL show) { ::ShowScrollBar(m_hWnd, SB_CTL, show); }
BOOL CScrollBar::EnableScrollBar(UINT arrows) { return ::EnableScrollBar(m_hWnd, SB_CTL, arrows); }
BOOL CScrollBar::SetScrollInfo(LPSCROLLINFO info, BOOL redraw)
{
    info->cbSize = sizeof(SCROLLINFO);
    ::SetScrollInfo(m_hWnd, SB_CTL, info, redraw);
    return TRUE;
}
BOOL CScrollBar::GetScrollInfo(LPSCROLLINFO info, UINT mask)
{
    info->cbSize = sizeof(SCROLLINFO);
    info->fMask = mask;
    return ::GetScrollInfo(m_hWnd, SB_CTL, info);
}
int CScrollBar::GetScrollLimit()
{
    int minPos, maxPos;
    GetScrollRange(&minPos, &maxPos);
    SCROLLINFO info;
    if (GetScrollInfo(&info, SIF_PAGE) && info.nPage > 1) maxPos -= int(info.nPage) - 1;
    return maxPos;
}
