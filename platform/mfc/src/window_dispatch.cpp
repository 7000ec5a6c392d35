// OnWndMsg: commands and notifications go to OnCommand/OnNotify; every other message is
// looked up in the window's message-map chain and its handler called with the arguments
// its signature takes apart from wParam and lParam.
#include "afxwin.h"
#include "window_objects.h"

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    LRESULT lResult = 0;
    if (message == WM_COMMAND) {
        if (!OnCommand(wParam, lParam)) return FALSE;
        lResult = 1;
    } else if (message == WM_NOTIFY) {
        NMHDR* pNMHDR = reinterpret_cast<NMHDR*>(lParam);
        if (pNMHDR == NULL || pNMHDR->hwndFrom == NULL || !OnNotify(wParam, lParam, &lResult)) return FALSE;
    } else {
        return dispatchWindowMessage(message, wParam, lParam, pResult);
    }
    if (pResult != NULL) *pResult = lResult;
    return TRUE;
}

namespace {

// The entry of a message in one map: by number, or by the registered number an entry
// points at. The colour requests of every control kind share WM_CTLCOLOR's entry.
const AFX_MSGMAP_ENTRY* findWindowEntry(const AFX_MSGMAP_ENTRY* entries, UINT message)
{
    if (message < AFX_REGISTERED_MESSAGE) return AfxFindMessageEntry(entries, message, 0, 0);
    for (const AFX_MSGMAP_ENTRY* entry = entries; entry->nSig != AfxSig_end; ++entry)
        if (entry->nMessage == AFX_REGISTERED_MESSAGE && *reinterpret_cast<const UINT*>(entry->nSig) == message)
            return entry;
    return NULL;
}

template <class F>
F as(AFX_PMSG pfn)
{
    return AfxPmsgToHandler<F>(pfn);
}

} // namespace

BOOL CWnd::dispatchWindowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    bool colourRequest = message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC;
    UINT lookup = colourRequest ? WM_CTLCOLOR : message;
    const AFX_MSGMAP_ENTRY* entry = NULL;
    for (const AFX_MSGMAP* map = GetMessageMap(); map != NULL && entry == NULL;
         map = map->pfnGetBaseMap != NULL ? map->pfnGetBaseMap() : NULL)
        entry = findWindowEntry(map->lpEntries, lookup);
    if (entry == NULL) return FALSE;

    AFX_PMSG pfn = entry->pfn;
    UINT_PTR sig = entry->nMessage == AFX_REGISTERED_MESSAGE ? UINT_PTR(AfxSig_lwl) : entry->nSig;
    LRESULT lResult = 0;
    const WORD lo = LOWORD(lParam), hi = HIWORD(lParam);
    switch (sig) {
    case AfxSig_vv: (this->*as<void (CWnd::*)()>(pfn))(); break;
    case AfxSig_bv: lResult = (this->*as<BOOL (CWnd::*)()>(pfn))(); break;
    case AfxSig_wv: lResult = (this->*as<UINT (CWnd::*)()>(pfn))(); break;
    case AfxSig_hv: lResult = reinterpret_cast<LRESULT>((this->*as<HCURSOR (CWnd::*)()>(pfn))()); break;
    case AfxSig_vw: (this->*as<void (CWnd::*)(UINT)>(pfn))(UINT(wParam)); break;
    case AfxSig_vb: (this->*as<void (CWnd::*)(BOOL)>(pfn))(BOOL(wParam)); break;
    case AfxSig_bb: lResult = (this->*as<BOOL (CWnd::*)(BOOL)>(pfn))(BOOL(wParam)); break;
    case AfxSig_lwl: lResult = (this->*as<LRESULT (CWnd::*)(WPARAM, LPARAM)>(pfn))(wParam, lParam); break;
    case AfxSig_vwl: (this->*as<void (CWnd::*)(UINT, LPARAM)>(pfn))(UINT(wParam), lParam); break;
    case AfxSig_vbw: (this->*as<void (CWnd::*)(BOOL, UINT)>(pfn))(BOOL(wParam), UINT(lParam)); break;
    case AfxSig_vwii: (this->*as<void (CWnd::*)(UINT, int, int)>(pfn))(UINT(wParam), lo, hi); break;
    case AfxSig_vii: (this->*as<void (CWnd::*)(int, int)>(pfn))(SHORT(lo), SHORT(hi)); break;
    case AfxSig_vwww: (this->*as<void (CWnd::*)(UINT, UINT, UINT)>(pfn))(UINT(wParam), lo, hi); break;
    case AfxSig_vwp: (this->*as<void (CWnd::*)(UINT, CPoint)>(pfn))(UINT(wParam), CPoint(DWORD(lParam))); break;
    case AfxSig_wp: lResult = (this->*as<UINT (CWnd::*)(CPoint)>(pfn))(CPoint(DWORD(lParam))); break;
    case AfxSig_vWp:
        (this->*as<void (CWnd::*)(CWnd*, CPoint)>(pfn))(FromHandle(HWND(wParam)), CPoint(DWORD(lParam)));
        break;
    case AfxSig_vW: (this->*as<void (CWnd::*)(CWnd*)>(pfn))(FromHandle(HWND(wParam))); break;
    case AfxSig_vWl: (this->*as<void (CWnd::*)(CWnd*)>(pfn))(FromHandle(HWND(lParam))); break;
    case AfxSig_vwWb:
        (this->*as<void (CWnd::*)(UINT, CWnd*, BOOL)>(pfn))(LOWORD(wParam), FromHandle(HWND(lParam)),
                                                            HIWORD(wParam));
        break;
    case AfxSig_iWww: lResult = (this->*as<int (CWnd::*)(CWnd*, UINT, UINT)>(pfn))(FromHandle(HWND(wParam)), lo, hi); break;
    case AfxSig_bWww: lResult = (this->*as<BOOL (CWnd::*)(CWnd*, UINT, UINT)>(pfn))(FromHandle(HWND(wParam)), lo, hi); break;
    case AfxSig_vwwS:
        // The position is signed on its 16 bits, as a scroll bar's range may be.
        (this->*as<void (CWnd::*)(UINT, UINT, CScrollBar*)>(pfn))(LOWORD(wParam), UINT(SHORT(HIWORD(wParam))),
                                                                  mfc::scrollBarFromHandle(HWND(lParam)));
        break;
    case AfxSig_iwLw:
        lResult = (this->*as<int (CWnd::*)(UINT, CListBox*, UINT)>(pfn))(LOWORD(wParam),
                                                                          mfc::listBoxFromHandle(HWND(lParam)),
                                                                          HIWORD(wParam));
        break;
    case AfxSig_is: lResult = (this->*as<int (CWnd::*)(LPCREATESTRUCT)>(pfn))(LPCREATESTRUCT(lParam)); break;
    case AfxSig_bs: lResult = (this->*as<BOOL (CWnd::*)(LPCREATESTRUCT)>(pfn))(LPCREATESTRUCT(lParam)); break;
    case AfxSig_bD: lResult = (this->*as<BOOL (CWnd::*)(CDC*)>(pfn))(CDC::FromHandle(HDC(wParam))); break;
    case AfxSig_hDWw: {
        UINT type = colourRequest ? message - WM_CTLCOLORMSGBOX : UINT(HIWORD(lParam));
        HBRUSH brush = (this->*as<HBRUSH (CWnd::*)(CDC*, CWnd*, UINT)>(pfn))(CDC::FromHandle(HDC(wParam)),
                                                                              FromHandle(HWND(lParam)), type);
        lResult = reinterpret_cast<LRESULT>(brush);
        break;
    }
    case AfxSig_hDw: {
        const AFX_CTLCOLOR* ctl = reinterpret_cast<const AFX_CTLCOLOR*>(lParam);
        lResult = reinterpret_cast<LRESULT>(
            (this->*as<HBRUSH (CWnd::*)(CDC*, UINT)>(pfn))(CDC::FromHandle(ctl->hDC), ctl->nCtlType));
        break;
    }
    case AfxSig_vMwb:
        (this->*as<void (CWnd::*)(CMenu*, UINT, BOOL)>(pfn))(CMenu::FromHandle(HMENU(wParam)), lo, hi);
        break;
    case AfxSig_vM: (this->*as<void (CWnd::*)(CMenu*)>(pfn))(CMenu::FromHandle(HMENU(wParam))); break;
    case AfxSig_vwwh:
        (this->*as<void (CWnd::*)(UINT, UINT, HMENU)>(pfn))(LOWORD(wParam), HIWORD(wParam), HMENU(lParam));
        break;
    case AfxSig_vMMI: (this->*as<void (CWnd::*)(MINMAXINFO*)>(pfn))(reinterpret_cast<MINMAXINFO*>(lParam)); break;
    case AfxSig_vPOS: (this->*as<void (CWnd::*)(WINDOWPOS*)>(pfn))(reinterpret_cast<WINDOWPOS*>(lParam)); break;
    case AfxSig_vbNCP:
        (this->*as<void (CWnd::*)(BOOL, NCCALCSIZE_PARAMS*)>(pfn))(BOOL(wParam),
                                                                 reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam));
        break;
    case AfxSig_vwR: (this->*as<void (CWnd::*)(UINT, LPRECT)>(pfn))(UINT(wParam), reinterpret_cast<LPRECT>(lParam)); break;
    case AfxSig_vDIS:
        (this->*as<void (CWnd::*)(int, LPDRAWITEMSTRUCT)>(pfn))(int(wParam), reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
        break;
    case AfxSig_vMIS:
        (this->*as<void (CWnd::*)(int, LPMEASUREITEMSTRUCT)>(pfn))(int(wParam),
                                                                  reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
        break;
    case AfxSig_iCIS:
        lResult = (this->*as<int (CWnd::*)(int, LPCOMPAREITEMSTRUCT)>(pfn))(
            int(wParam), reinterpret_cast<LPCOMPAREITEMSTRUCT>(lParam));
        break;
    case AfxSig_vDELIS:
        (this->*as<void (CWnd::*)(int, LPDELETEITEMSTRUCT)>(pfn))(int(wParam),
                                                                 reinterpret_cast<LPDELETEITEMSTRUCT>(lParam));
        break;
    case AfxSig_vrDIS: (this->*as<void (CWnd::*)(LPDRAWITEMSTRUCT)>(pfn))(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam)); break;
    case AfxSig_vrMIS:
        (this->*as<void (CWnd::*)(LPMEASUREITEMSTRUCT)>(pfn))(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
        break;
    case AfxSig_irCIS:
        lResult = (this->*as<int (CWnd::*)(LPCOMPAREITEMSTRUCT)>(pfn))(reinterpret_cast<LPCOMPAREITEMSTRUCT>(lParam));
        break;
    case AfxSig_vrDELIS:
        (this->*as<void (CWnd::*)(LPDELETEITEMSTRUCT)>(pfn))(reinterpret_cast<LPDELETEITEMSTRUCT>(lParam));
        break;
    case AfxSig_vwwr: (this->*as<void (CWnd::*)(UINT, UINT)>(pfn))(LOWORD(wParam), UINT(SHORT(HIWORD(wParam)))); break;
    case AfxSig_bHELPINFO: lResult = (this->*as<BOOL (CWnd::*)(HELPINFO*)>(pfn))(reinterpret_cast<HELPINFO*>(lParam)); break;
    default: return FALSE;
    }
    if (pResult != NULL) *pResult = lResult;
    return TRUE;
}
