// The progress bar, up-down, trackbar, tab and animation wrappers: their members send
// the controls' own messages.
#include "afxcmn.h"
#include "control_send.h"

using mfc::send;
using mfc::ptrArg;

IMPLEMENT_DYNAMIC(CProgressCtrl, CWnd)
IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CWnd)
IMPLEMENT_DYNAMIC(CSliderCtrl, CWnd)
IMPLEMENT_DYNAMIC(CTabCtrl, CWnd)
IMPLEMENT_DYNAMIC(CAnimateCtrl, CWnd)

namespace {
BOOL createControl(CWnd* wnd, LPCTSTR cls, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    ::InitCommonControls();
    return wnd->CWnd::Create(cls, NULL, dwStyle, rect, pParentWnd, nID);
}
} // namespace

BOOL CProgressCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return createControl(this, PROGRESS_CLASS, dwStyle, rect, pParentWnd, nID);
}
void CProgressCtrl::SetRange(short nLower, short nUpper) { send(this, PBM_SETRANGE, 0, MAKELPARAM(nLower, nUpper)); }
void CProgressCtrl::SetRange32(int nLower, int nUpper) { send(this, PBM_SETRANGE32, WPARAM(nLower), LPARAM(nUpper)); }
void CProgressCtrl::GetRange(int& nLower, int& nUpper) const
{
    PBRANGE range = {};
    send(this, PBM_GETRANGE, TRUE, ptrArg(&range));
    nLower = range.iLow;
    nUpper = range.iHigh;
}
int CProgressCtrl::GetPos() const { return int(send(this, PBM_GETPOS)); }
int CProgressCtrl::SetPos(int nPos) { return int(send(this, PBM_SETPOS, WPARAM(nPos))); }
int CProgressCtrl::OffsetPos(int nPos) { return int(send(this, PBM_DELTAPOS, WPARAM(nPos))); }
int CProgressCtrl::SetStep(int nStep) { return int(send(this, PBM_SETSTEP, WPARAM(nStep))); }
int CProgressCtrl::StepIt() { return int(send(this, PBM_STEPIT)); }
COLORREF CProgressCtrl::SetBarColor(COLORREF clrBar)
{
    return COLORREF(send(this, PBM_SETBARCOLOR, 0, LPARAM(clrBar)));
}
COLORREF CProgressCtrl::SetBkColor(COLORREF clrNew) { return COLORREF(send(this, PBM_SETBKCOLOR, 0, LPARAM(clrNew))); }

BOOL CSpinButtonCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return createControl(this, UPDOWN_CLASS, dwStyle, rect, pParentWnd, nID);
}
BOOL CSpinButtonCtrl::SetAccel(int nAccel, UDACCEL* pAccel)
{
    return BOOL(send(this, UDM_SETACCEL, WPARAM(nAccel), ptrArg(pAccel)));
}
UINT CSpinButtonCtrl::GetAccel(int nAccel, UDACCEL* pAccel) const
{
    return UINT(send(this, UDM_GETACCEL, WPARAM(nAccel), ptrArg(pAccel)));
}
int CSpinButtonCtrl::SetBase(int nBase) { return int(send(this, UDM_SETBASE, WPARAM(nBase))); }
UINT CSpinButtonCtrl::GetBase() const { return UINT(send(this, UDM_GETBASE)); }
CWnd* CSpinButtonCtrl::SetBuddy(CWnd* pWndBuddy)
{
    HWND buddy = pWndBuddy != NULL ? pWndBuddy->m_hWnd : NULL;
    return CWnd::FromHandle(reinterpret_cast<HWND>(send(this, UDM_SETBUDDY, reinterpret_cast<WPARAM>(buddy))));
}
CWnd* CSpinButtonCtrl::GetBuddy() const { return CWnd::FromHandle(reinterpret_cast<HWND>(send(this, UDM_GETBUDDY))); }
int CSpinButtonCtrl::SetPos(int nPos) { return int(short(send(this, UDM_SETPOS, 0, MAKELPARAM(nPos, 0)))); }
int CSpinButtonCtrl::GetPos() const { return int(send(this, UDM_GETPOS)); }
void CSpinButtonCtrl::SetRange(short nLower, short nUpper) { send(this, UDM_SETRANGE, 0, MAKELPARAM(nUpper, nLower)); }
void CSpinButtonCtrl::SetRange32(int nLower, int nUpper) { send(this, UDM_SETRANGE32, WPARAM(nLower), LPARAM(nUpper)); }
DWORD CSpinButtonCtrl::GetRange() const { return DWORD(send(this, UDM_GETRANGE)); }
void CSpinButtonCtrl::GetRange(int& lower, int& upper) const
{
    DWORD range = GetRange();
    lower = short(HIWORD(range));
    upper = short(LOWORD(range));
}
void CSpinButtonCtrl::GetRange32(int& lower, int& upper) const
{
    send(this, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lower), ptrArg(&upper));
}

BOOL CSliderCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return createControl(this, TRACKBAR_CLASS, dwStyle, rect, pParentWnd, nID);
}
int CSliderCtrl::GetLineSize() const { return int(send(this, TBM_GETLINESIZE)); }
int CSliderCtrl::SetLineSize(int nSize) { return int(send(this, TBM_SETLINESIZE, 0, LPARAM(nSize))); }
int CSliderCtrl::GetPageSize() const { return int(send(this, TBM_GETPAGESIZE)); }
int CSliderCtrl::SetPageSize(int nSize) { return int(send(this, TBM_SETPAGESIZE, 0, LPARAM(nSize))); }
int CSliderCtrl::GetRangeMax() const { return int(send(this, TBM_GETRANGEMAX)); }
int CSliderCtrl::GetRangeMin() const { return int(send(this, TBM_GETRANGEMIN)); }
void CSliderCtrl::GetRange(int& nMin, int& nMax) const
{
    nMin = GetRangeMin();
    nMax = GetRangeMax();
}
void CSliderCtrl::SetRangeMin(int nMin, BOOL bRedraw) { send(this, TBM_SETRANGEMIN, WPARAM(bRedraw), LPARAM(nMin)); }
void CSliderCtrl::SetRangeMax(int nMax, BOOL bRedraw) { send(this, TBM_SETRANGEMAX, WPARAM(bRedraw), LPARAM(nMax)); }
void CSliderCtrl::SetRange(int nMin, int nMax, BOOL bRedraw)
{
    SetRangeMin(nMin, FALSE);
    SetRangeMax(nMax, bRedraw);
}
void CSliderCtrl::GetSelection(int& nMin, int& nMax) const
{
    nMin = int(send(this, TBM_GETSELSTART));
    nMax = int(send(this, TBM_GETSELEND));
}
void CSliderCtrl::SetSelection(int nMin, int nMax) { send(this, TBM_SETSEL, FALSE, MAKELPARAM(nMin, nMax)); }
void CSliderCtrl::ClearSel(BOOL bRedraw) { send(this, TBM_CLEARSEL, WPARAM(bRedraw)); }
void CSliderCtrl::GetChannelRect(LPRECT lprc) const { send(this, TBM_GETCHANNELRECT, 0, ptrArg(lprc)); }
void CSliderCtrl::GetThumbRect(LPRECT lprc) const { send(this, TBM_GETTHUMBRECT, 0, ptrArg(lprc)); }
int CSliderCtrl::GetPos() const { return int(send(this, TBM_GETPOS)); }
void CSliderCtrl::SetPos(int nPos) { send(this, TBM_SETPOS, TRUE, LPARAM(nPos)); }
UINT CSliderCtrl::GetNumTics() const { return UINT(send(this, TBM_GETNUMTICS)); }
int CSliderCtrl::GetTic(int nTic) const { return int(send(this, TBM_GETTIC, WPARAM(nTic))); }
BOOL CSliderCtrl::SetTic(int nTic) { return BOOL(send(this, TBM_SETTIC, 0, LPARAM(nTic))); }
int CSliderCtrl::GetTicPos(int nTic) const { return int(send(this, TBM_GETTICPOS, WPARAM(nTic))); }
void CSliderCtrl::SetTicFreq(int nFreq) { send(this, TBM_SETTICFREQ, WPARAM(nFreq)); }
void CSliderCtrl::ClearTics(BOOL bRedraw) { send(this, TBM_CLEARTICS, WPARAM(bRedraw)); }

BOOL CTabCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return createControl(this, WC_TABCONTROL, dwStyle, rect, pParentWnd, nID);
}
CImageList* CTabCtrl::GetImageList() const
{
    return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(send(this, TCM_GETIMAGELIST)));
}
CImageList* CTabCtrl::SetImageList(CImageList* pImageList)
{
    HIMAGELIST list = pImageList != NULL ? pImageList->m_hImageList : NULL;
    return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(send(this, TCM_SETIMAGELIST, 0, ptrArg(list))));
}
int CTabCtrl::GetItemCount() const { return int(send(this, TCM_GETITEMCOUNT)); }
BOOL CTabCtrl::GetItem(int nItem, TCITEM* pTabCtrlItem) const
{
    return BOOL(send(this, TCM_GETITEM, WPARAM(nItem), ptrArg(pTabCtrlItem)));
}
BOOL CTabCtrl::SetItem(int nItem, TCITEM* pTabCtrlItem)
{
    return BOOL(send(this, TCM_SETITEM, WPARAM(nItem), ptrArg(pTabCtrlItem)));
}
BOOL CTabCtrl::InsertItem(int nItem, TCITEM* pTabCtrlItem)
{
    return send(this, TCM_INSERTITEM, WPARAM(nItem), ptrArg(pTabCtrlItem)) >= 0;
}
BOOL CTabCtrl::InsertItem(int nItem, LPCTSTR lpszItem)
{
    TCITEM item = {};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<LPTSTR>(lpszItem);
    return InsertItem(nItem, &item);
}
BOOL CTabCtrl::InsertItem(int nItem, LPCTSTR lpszItem, int nImage)
{
    TCITEM item = {};
    item.mask = TCIF_TEXT | TCIF_IMAGE;
    item.pszText = const_cast<LPTSTR>(lpszItem);
    item.iImage = nImage;
    return InsertItem(nItem, &item);
}
BOOL CTabCtrl::DeleteItem(int nItem) { return BOOL(send(this, TCM_DELETEITEM, WPARAM(nItem))); }
BOOL CTabCtrl::DeleteAllItems() { return BOOL(send(this, TCM_DELETEALLITEMS)); }
BOOL CTabCtrl::GetItemRect(int nItem, LPRECT lpRect) const
{
    return BOOL(send(this, TCM_GETITEMRECT, WPARAM(nItem), ptrArg(lpRect)));
}
int CTabCtrl::GetCurSel() const { return int(send(this, TCM_GETCURSEL)); }
int CTabCtrl::SetCurSel(int nItem) { return int(send(this, TCM_SETCURSEL, WPARAM(nItem))); }
int CTabCtrl::GetCurFocus() const { return int(send(this, TCM_GETCURFOCUS)); }
void CTabCtrl::SetCurFocus(int nItem) { send(this, TCM_SETCURFOCUS, WPARAM(nItem)); }
CSize CTabCtrl::SetItemSize(CSize size)
{
    DWORD old = DWORD(send(this, TCM_SETITEMSIZE, 0, MAKELPARAM(size.cx, size.cy)));
    return CSize(LOWORD(old), HIWORD(old));
}
void CTabCtrl::SetPadding(CSize size) { send(this, TCM_SETPADDING, 0, MAKELPARAM(size.cx, size.cy)); }
int CTabCtrl::GetRowCount() const { return int(send(this, TCM_GETROWCOUNT)); }
int CTabCtrl::HitTest(TCHITTESTINFO* pHitTestInfo) const
{
    return int(send(this, TCM_HITTEST, 0, ptrArg(pHitTestInfo)));
}
void CTabCtrl::AdjustRect(BOOL bLarger, LPRECT lpRect) { send(this, TCM_ADJUSTRECT, WPARAM(bLarger), ptrArg(lpRect)); }
void CTabCtrl::RemoveImage(int nImage) { send(this, TCM_REMOVEIMAGE, WPARAM(nImage)); }
void CTabCtrl::DrawItem(LPDRAWITEMSTRUCT) {}
BOOL CTabCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message != WM_DRAWITEM) return CWnd::OnChildNotify(message, wParam, lParam, pResult);
    DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    if (pResult != NULL) *pResult = TRUE;
    return TRUE;
}

BOOL CAnimateCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return createControl(this, ANIMATE_CLASS, dwStyle, rect, pParentWnd, nID);
}
// The clip is looked for in the module that holds it, as other resources are.
BOOL CAnimateCtrl::Open(LPCTSTR lpszFileName)
{
    HINSTANCE instance = AfxFindResourceHandle(lpszFileName, "AVI");
    return BOOL(send(this, ACM_OPEN, reinterpret_cast<WPARAM>(instance), reinterpret_cast<LPARAM>(lpszFileName)));
}
BOOL CAnimateCtrl::Open(UINT nID) { return Open(MAKEINTRESOURCE(nID)); }
BOOL CAnimateCtrl::Play(UINT nFrom, UINT nTo, UINT nRep)
{
    return BOOL(send(this, ACM_PLAY, WPARAM(nRep), MAKELPARAM(nFrom, nTo)));
}
BOOL CAnimateCtrl::Stop() { return BOOL(send(this, ACM_STOP)); }
BOOL CAnimateCtrl::Close() { return BOOL(send(this, ACM_OPEN, 0, 0)); }
BOOL CAnimateCtrl::Seek(UINT nTo) { return Play(nTo, nTo, 1); }
