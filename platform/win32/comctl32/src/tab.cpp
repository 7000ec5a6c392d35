// The tab control's messages and input: items and their data, the selection (asked of the
// parent with TCN_SELCHANGING, told with TCN_SELCHANGE when the user changes it), hit
// tests, the page rectangle (TCM_ADJUSTRECT), clicks and the arrow keys.
#include <algorithm>
#include <cstring>

#include "control_classes.h"
#include "tab.h"

namespace comctl {
namespace {

bool validIndex(const TabState& s, WPARAM index) { return index < s.items.size(); }

void changed(HWND tab, TabState& s) {
    layoutTabs(tab, s);
    InvalidateRect(tab, nullptr, TRUE);
}

void copyIn(TabItem& item, const TCITEM& from) {
    if (from.mask & TCIF_TEXT) item.text = from.pszText && from.pszText != LPSTR(-1) ? from.pszText : "";
    if (from.mask & TCIF_IMAGE) item.image = from.iImage;
    if (from.mask & TCIF_PARAM) item.data = from.lParam;
    if (from.mask & TCIF_STATE) item.state = (item.state & ~from.dwStateMask) | (from.dwState & from.dwStateMask);
}

void copyOut(const TabItem& item, TCITEM& to) {
    if ((to.mask & TCIF_TEXT) && to.pszText && to.cchTextMax > 0) {
        size_t n = std::min(item.text.size(), size_t(to.cchTextMax - 1));
        std::memcpy(to.pszText, item.text.data(), n);
        to.pszText[n] = '\0';
    }
    if (to.mask & TCIF_IMAGE) to.iImage = item.image;
    if (to.mask & TCIF_PARAM) to.lParam = item.data;
    if (to.mask & TCIF_STATE) to.dwState = item.state & to.dwStateMask;
}

int tabHitTest(HWND tab, TabState& s, POINT p, UINT* flags) {
    layoutTabs(tab, s);
    for (size_t i = 0; i < s.items.size(); ++i)
        if (PtInRect(&s.items[i].rect, p)) {
            if (flags) *flags = TCHT_ONITEMLABEL;
            return int(i);
        }
    if (flags) *flags = TCHT_NOWHERE;
    return -1;
}

// The user's choice of a tab: the parent may refuse it.
void choose(HWND tab, TabState& s, int index) {
    if (index < 0 || size_t(index) >= s.items.size()) return;
    s.focused = index;
    if (index == s.selected) return;
    NMHDR note{};
    if (notifyParent(tab, TCN_SELCHANGING, &note)) return;
    s.selected = index;
    changed(tab, s);
    UpdateWindow(tab);
    notifyParent(tab, TCN_SELCHANGE, &note);
}

LRESULT adjustRect(HWND tab, TabState& s, BOOL larger, RECT* r) {
    if (!r) return 0;
    layoutTabs(tab, s);
    int tabs = s.items.empty() ? 0 : kTabFrame + s.rows * s.rowHeight;
    int inset = kTabFrame + kTabMargin;
    if (larger) {
        // From a display area to the whole control.
        r->left -= inset;
        r->right += inset;
        r->bottom += inset;
        r->top -= inset + tabs;
    } else {
        r->left += inset;
        r->right -= inset;
        r->bottom -= inset;
        r->top += inset + tabs;
    }
    return 0;
}

LRESULT CALLBACK tabProc(HWND tab, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) user32::attachControlState(tab, new TabState);
    TabState* s = user32::controlState<TabState>(tab);
    if (!s) return DefWindowProc(tab, message, wParam, lParam);
    LRESULT result = 0;
    if (user32::handleFontMessage(tab, *s, message, wParam, lParam, result)) {
        if (message == WM_SETFONT) changed(tab, *s);
        return result;
    }
    switch (message) {
    case WM_NCDESTROY: user32::dropControlState(tab); break;
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = wParam ? reinterpret_cast<HDC>(wParam) : BeginPaint(tab, &ps);
        paintTabs(tab, dc, *s);
        if (!wParam) EndPaint(tab, &ps);
        return 0;
    }
    case WM_SIZE: changed(tab, *s); return 0;
    case WM_SETFOCUS: case WM_KILLFOCUS: InvalidateRect(tab, nullptr, FALSE); return 0;
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_LBUTTONDOWN: {
        LONG st = GetWindowLong(tab, GWL_STYLE);
        if ((st & TCS_FOCUSONBUTTONDOWN) && !(st & TCS_FOCUSNEVER)) SetFocus(tab);
        int index = tabHitTest(tab, *s, POINT{short(LOWORD(lParam)), short(HIWORD(lParam))}, nullptr);
        if (index >= 0) choose(tab, *s, index);
        return 0;
    }
    case WM_LBUTTONUP: notifyCode(tab, NM_CLICK); return 0;
    case WM_KEYDOWN: {
        NMTCKEYDOWN note{};
        note.wVKey = WORD(wParam);
        note.flags = UINT(HIWORD(lParam));
        notifyParent(tab, TCN_KEYDOWN, &note.hdr);
        int from = s->focused >= 0 ? s->focused : s->selected;
        if (wParam == VK_LEFT || wParam == VK_UP) choose(tab, *s, std::max(0, from - 1));
        else if (wParam == VK_RIGHT || wParam == VK_DOWN) choose(tab, *s, std::min(int(s->items.size()) - 1, from + 1));
        return 0;
    }
    case TCM_GETITEMCOUNT: return LRESULT(s->items.size());
    case TCM_INSERTITEMA: {
        const TCITEM* item = reinterpret_cast<const TCITEM*>(lParam);
        if (!item || int(wParam) < 0) return -1;
        size_t at = std::min<size_t>(wParam, s->items.size());
        TabItem added;
        copyIn(added, *item);
        s->items.insert(s->items.begin() + std::ptrdiff_t(at), added);
        if (s->selected < 0) s->selected = 0;
        else if (int(at) <= s->selected) ++s->selected;
        changed(tab, *s);
        return LRESULT(at);
    }
    case TCM_SETITEMA: {
        const TCITEM* item = reinterpret_cast<const TCITEM*>(lParam);
        if (!item || !validIndex(*s, wParam)) return FALSE;
        copyIn(s->items[wParam], *item);
        changed(tab, *s);
        return TRUE;
    }
    case TCM_GETITEMA: {
        TCITEM* item = reinterpret_cast<TCITEM*>(lParam);
        if (!item || !validIndex(*s, wParam)) return FALSE;
        copyOut(s->items[wParam], *item);
        return TRUE;
    }
    case TCM_DELETEITEM: {
        if (!validIndex(*s, wParam)) return FALSE;
        s->items.erase(s->items.begin() + std::ptrdiff_t(wParam));
        if (int(wParam) == s->selected) s->selected = -1;
        else if (int(wParam) < s->selected) --s->selected;
        if (s->focused >= int(s->items.size())) s->focused = -1;
        changed(tab, *s);
        return TRUE;
    }
    case TCM_DELETEALLITEMS:
        s->items.clear();
        s->selected = s->focused = -1;
        changed(tab, *s);
        return TRUE;
    case TCM_GETITEMRECT: {
        RECT* r = reinterpret_cast<RECT*>(lParam);
        if (!r || !validIndex(*s, wParam)) return FALSE;
        layoutTabs(tab, *s);
        *r = s->items[wParam].rect;
        return TRUE;
    }
    case TCM_GETCURSEL: return s->selected;
    case TCM_SETCURSEL: {
        int old = s->selected;
        if (!validIndex(*s, wParam)) return -1;
        s->selected = s->focused = int(wParam);
        changed(tab, *s);
        return old;
    }
    case TCM_GETCURFOCUS: return s->focused >= 0 ? s->focused : s->selected;
    case TCM_SETCURFOCUS:
        if (validIndex(*s, wParam)) choose(tab, *s, int(wParam));
        return 0;
    case TCM_HITTEST: {
        TCHITTESTINFO* info = reinterpret_cast<TCHITTESTINFO*>(lParam);
        return info ? tabHitTest(tab, *s, info->pt, &info->flags) : -1;
    }
    case TCM_ADJUSTRECT: return adjustRect(tab, *s, BOOL(wParam), reinterpret_cast<RECT*>(lParam));
    case TCM_SETITEMSIZE: {
        LRESULT old = MAKELONG(WORD(s->fixedSize.cx), WORD(s->rowHeight));
        s->fixedSize = SIZE{short(LOWORD(lParam)), short(HIWORD(lParam))};
        changed(tab, *s);
        return old;
    }
    case TCM_SETPADDING:
        s->padding = SIZE{short(LOWORD(lParam)), short(HIWORD(lParam))};
        changed(tab, *s);
        return 0;
    case TCM_GETROWCOUNT: layoutTabs(tab, *s); return s->rows;
    case TCM_SETIMAGELIST: {
        HIMAGELIST old = s->imageList;
        s->imageList = reinterpret_cast<HIMAGELIST>(lParam);
        changed(tab, *s);
        return reinterpret_cast<LRESULT>(old);
    }
    case TCM_GETIMAGELIST: return reinterpret_cast<LRESULT>(s->imageList);
    case TCM_SETITEMEXTRA: return s->items.empty() && wParam <= sizeof(LPARAM);
    }
    return DefWindowProc(tab, message, wParam, lParam);
}

bool registerTab() { return registerControlClass(WC_TABCONTROL, tabProc, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW); }

const ControlClass tabClass(registerTab);

} // namespace
} // namespace comctl
