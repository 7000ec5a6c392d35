// CListBox and CComboBox: their members send the list messages; owner-drawn lists get the
// parent's owner-draw messages back as virtuals (results as the messages want them).
#include "afxwin.h"
#include "control_send.h"

using mfc::send;

IMPLEMENT_DYNAMIC(CListBox, CWnd)
IMPLEMENT_DYNAMIC(CComboBox, CWnd)

namespace {
// The owner-draw messages an owner-drawn list takes over from its parent.
template <class List>
BOOL ownerDrawNotify(List* list, UINT message, LPARAM lParam, LRESULT* pResult)
{
    switch (message) {
    case WM_DRAWITEM: list->DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam)); return TRUE;
    case WM_MEASUREITEM: list->MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam)); return TRUE;
    case WM_COMPAREITEM: {
        int order = list->CompareItem(reinterpret_cast<LPCOMPAREITEMSTRUCT>(lParam));
        if (pResult != NULL) *pResult = order;
        return TRUE;
    }
    case WM_DELETEITEM: list->DeleteItem(reinterpret_cast<LPDELETEITEMSTRUCT>(lParam)); return TRUE;
    default: return FALSE;
    }
}
} // namespace

BOOL CListBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("LISTBOX", NULL, dwStyle, rect, pParentWnd, nID);
}
int CListBox::GetCount() const { return int(send(this, LB_GETCOUNT)); }
int CListBox::GetHorizontalExtent() const { return int(send(this, LB_GETHORIZONTALEXTENT)); }
void CListBox::SetHorizontalExtent(int cx) { send(this, LB_SETHORIZONTALEXTENT, WPARAM(cx)); }
int CListBox::GetTopIndex() const { return int(send(this, LB_GETTOPINDEX)); }
int CListBox::SetTopIndex(int i) { return int(send(this, LB_SETTOPINDEX, WPARAM(i))); }
DWORD_PTR CListBox::GetItemData(int i) const { return DWORD_PTR(send(this, LB_GETITEMDATA, WPARAM(i))); }
int CListBox::SetItemData(int i, DWORD_PTR d) { return int(send(this, LB_SETITEMDATA, WPARAM(i), LPARAM(d))); }
void* CListBox::GetItemDataPtr(int i) const { return reinterpret_cast<void*>(send(this, LB_GETITEMDATA, WPARAM(i))); }
int CListBox::SetItemDataPtr(int i, void* p) { return SetItemData(i, reinterpret_cast<DWORD_PTR>(p)); }
int CListBox::GetItemRect(int i, LPRECT r) const { return int(send(this, LB_GETITEMRECT, WPARAM(i), LPARAM(r))); }
int CListBox::GetSel(int i) const { return int(send(this, LB_GETSEL, WPARAM(i))); }
int CListBox::GetText(int i, LPTSTR s) const { return int(send(this, LB_GETTEXT, WPARAM(i), LPARAM(s))); }
void CListBox::GetText(int i, CString& rString) const
{
    int length = GetTextLen(i);
    if (length < 0) {
        rString.Empty();
        return;
    }
    GetText(i, rString.GetBufferSetLength(length));
    rString.ReleaseBuffer();
}
int CListBox::GetTextLen(int i) const { return int(send(this, LB_GETTEXTLEN, WPARAM(i))); }
void CListBox::SetColumnWidth(int cx) { send(this, LB_SETCOLUMNWIDTH, WPARAM(cx)); }
BOOL CListBox::SetTabStops(int n, LPINT tabs) { return BOOL(send(this, LB_SETTABSTOPS, WPARAM(n), LPARAM(tabs))); }
int CListBox::SetItemHeight(int i, UINT cy) { return int(send(this, LB_SETITEMHEIGHT, WPARAM(i), MAKELPARAM(cy, 0))); }
int CListBox::GetItemHeight(int i) const { return int(send(this, LB_GETITEMHEIGHT, WPARAM(i))); }
int CListBox::GetCurSel() const { return int(send(this, LB_GETCURSEL)); }
int CListBox::SetCurSel(int i) { return int(send(this, LB_SETCURSEL, WPARAM(i))); }
int CListBox::SetSel(int i, BOOL select) { return int(send(this, LB_SETSEL, WPARAM(select), LPARAM(i))); }
int CListBox::GetSelCount() const { return int(send(this, LB_GETSELCOUNT)); }
int CListBox::GetSelItems(int n, LPINT items) const { return int(send(this, LB_GETSELITEMS, WPARAM(n), LPARAM(items))); }
int CListBox::GetCaretIndex() const { return int(send(this, LB_GETCARETINDEX)); }
int CListBox::SetCaretIndex(int i, BOOL scroll) { return int(send(this, LB_SETCARETINDEX, WPARAM(i), MAKELPARAM(scroll, 0))); }
int CListBox::AddString(LPCTSTR s) { return int(send(this, LB_ADDSTRING, 0, LPARAM(s))); }
int CListBox::DeleteString(UINT i) { return int(send(this, LB_DELETESTRING, i)); }
int CListBox::InsertString(int i, LPCTSTR s) { return int(send(this, LB_INSERTSTRING, WPARAM(i), LPARAM(s))); }
void CListBox::ResetContent() { send(this, LB_RESETCONTENT); }
int CListBox::FindString(int after, LPCTSTR s) const { return int(send(this, LB_FINDSTRING, WPARAM(after), LPARAM(s))); }
int CListBox::FindStringExact(int after, LPCTSTR s) const
{
    return int(send(this, LB_FINDSTRINGEXACT, WPARAM(after), LPARAM(s)));
}
int CListBox::SelectString(int after, LPCTSTR s) { return int(send(this, LB_SELECTSTRING, WPARAM(after), LPARAM(s))); }
int CListBox::SelItemRange(BOOL select, int first, int last)
{
    return int(send(this, LB_SELITEMRANGE, WPARAM(select), MAKELPARAM(first, last)));
}

void CListBox::DrawItem(LPDRAWITEMSTRUCT) {}
void CListBox::MeasureItem(LPMEASUREITEMSTRUCT) {}
int CListBox::CompareItem(LPCOMPAREITEMSTRUCT) { return 0; }
void CListBox::DeleteItem(LPDELETEITEMSTRUCT) {}
// -1: the list box does its default action for the key.
int CListBox::VKeyToItem(UINT, UINT) { return -1; }
int CListBox::CharToItem(UINT, UINT) { return -1; }

BOOL CListBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (ownerDrawNotify(this, message, lParam, pResult)) return TRUE;
    if (message == WM_VKEYTOITEM || message == WM_CHARTOITEM) {
        int answer = message == WM_VKEYTOITEM ? VKeyToItem(LOWORD(wParam), HIWORD(wParam))
                                              : CharToItem(LOWORD(wParam), HIWORD(wParam));
        if (pResult != NULL) *pResult = answer;
        return TRUE;
    }
    return CWnd::OnChildNotify(message, wParam, lParam, pResult);
}

BOOL CComboBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("COMBOBOX", NULL, dwStyle, rect, pParentWnd, nID);
}
int CComboBox::GetCount() const { return int(send(this, CB_GETCOUNT)); }
int CComboBox::GetCurSel() const { return int(send(this, CB_GETCURSEL)); }
int CComboBox::SetCurSel(int i) { return int(send(this, CB_SETCURSEL, WPARAM(i))); }
DWORD CComboBox::GetEditSel() const { return DWORD(send(this, CB_GETEDITSEL)); }
BOOL CComboBox::LimitText(int n) { return BOOL(send(this, CB_LIMITTEXT, WPARAM(n))); }
BOOL CComboBox::SetEditSel(int start, int end) { return BOOL(send(this, CB_SETEDITSEL, 0, MAKELPARAM(start, end))); }
DWORD_PTR CComboBox::GetItemData(int i) const { return DWORD_PTR(send(this, CB_GETITEMDATA, WPARAM(i))); }
int CComboBox::SetItemData(int i, DWORD_PTR d) { return int(send(this, CB_SETITEMDATA, WPARAM(i), LPARAM(d))); }
void* CComboBox::GetItemDataPtr(int i) const { return reinterpret_cast<void*>(send(this, CB_GETITEMDATA, WPARAM(i))); }
int CComboBox::SetItemDataPtr(int i, void* p) { return SetItemData(i, reinterpret_cast<DWORD_PTR>(p)); }
int CComboBox::GetLBText(int i, LPTSTR s) const { return int(send(this, CB_GETLBTEXT, WPARAM(i), LPARAM(s))); }
void CComboBox::GetLBText(int i, CString& rString) const
{
    int length = GetLBTextLen(i);
    if (length < 0) {
        rString.Empty();
        return;
    }
    GetLBText(i, rString.GetBufferSetLength(length));
    rString.ReleaseBuffer();
}
int CComboBox::GetLBTextLen(int i) const { return int(send(this, CB_GETLBTEXTLEN, WPARAM(i))); }
int CComboBox::SetItemHeight(int i, UINT cy) { return int(send(this, CB_SETITEMHEIGHT, WPARAM(i), MAKELPARAM(cy, 0))); }
int CComboBox::GetItemHeight(int i) const { return int(send(this, CB_GETITEMHEIGHT, WPARAM(i))); }
int CComboBox::SetExtendedUI(BOOL b) { return int(send(this, CB_SETEXTENDEDUI, WPARAM(b))); }
BOOL CComboBox::GetExtendedUI() const { return BOOL(send(this, CB_GETEXTENDEDUI)); }
void CComboBox::GetDroppedControlRect(LPRECT r) const { send(this, CB_GETDROPPEDCONTROLRECT, 0, LPARAM(r)); }
BOOL CComboBox::GetDroppedState() const { return BOOL(send(this, CB_GETDROPPEDSTATE)); }
void CComboBox::ShowDropDown(BOOL show) { send(this, CB_SHOWDROPDOWN, WPARAM(show)); }
int CComboBox::AddString(LPCTSTR s) { return int(send(this, CB_ADDSTRING, 0, LPARAM(s))); }
int CComboBox::DeleteString(UINT i) { return int(send(this, CB_DELETESTRING, i)); }
int CComboBox::InsertString(int i, LPCTSTR s) { return int(send(this, CB_INSERTSTRING, WPARAM(i), LPARAM(s))); }
void CComboBox::ResetContent() { send(this, CB_RESETCONTENT); }
int CComboBox::FindString(int after, LPCTSTR s) const { return int(send(this, CB_FINDSTRING, WPARAM(after), LPARAM(s))); }
int CComboBox::FindStringExact(int after, LPCTSTR s) const
{
    return int(send(this, CB_FINDSTRINGEXACT, WPARAM(after), LPARAM(s)));
}
int CComboBox::SelectString(int after, LPCTSTR s) { return int(send(this, CB_SELECTSTRING, WPARAM(after), LPARAM(s))); }

void CComboBox::DrawItem(LPDRAWITEMSTRUCT) {}
void CComboBox::MeasureItem(LPMEASUREITEMSTRUCT) {}
int CComboBox::CompareItem(LPCOMPAREITEMSTRUCT) { return 0; }
void CComboBox::DeleteItem(LPDELETEITEMSTRUCT) {}

BOOL CComboBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (ownerDrawNotify(this, message, lParam, pResult)) return TRUE;
    return CWnd::OnChildNotify(message, wParam, lParam, pResult);
}
