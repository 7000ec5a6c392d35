// The "ListBox" class: items with strings and item data, kept sorted or in order, single,
// multiple (LBS_MULTIPLESEL) or extended (LBS_EXTENDEDSEL) selection, owner-drawn items of
// fixed or variable height, tab stops, a horizontal extent, the top index with the
// vertical scroll bar, keyboard moves and search, and the LBN_ notifications.
#include "control_listbox.h"

#include <algorithm>
#include <cstring>
#include <strings.h>

namespace user32 {

LONG listStyle(HWND list) { return GetWindowLong(list, GWL_STYLE); }
bool listHasStrings(HWND list) {
    LONG style = listStyle(list);
    return !(style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) || (style & LBS_HASSTRINGS);
}
bool listIsMultiple(HWND list) { return (listStyle(list) & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0; }

ListOwner listOwner(HWND list, const ListBoxState& s) {
    if (s.combo)
        return {GetParent(s.combo), ODT_COMBOBOX, UINT(GetWindowLongPtr(s.combo, GWLP_ID)), s.combo};
    return {GetParent(list), ODT_LISTBOX, UINT(GetWindowLongPtr(list, GWLP_ID)), list};
}

void listNotify(HWND list, const ListBoxState& s, WORD code) {
    if (s.combo) notifyWindow(s.combo, list, code);
    else if (listStyle(list) & LBS_NOTIFY) notifyParent(list, code);
}

namespace {

bool isOwnerDrawnList(HWND list) { return (listStyle(list) & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0; }

// The item height an owner-drawn list asks its parent for (WM_MEASUREITEM).
int measureItem(HWND list, const ListBoxState& s, int index, ULONG_PTR data, int fallback) {
    ListOwner owner = listOwner(list, s);
    MEASUREITEMSTRUCT m{};
    m.CtlType = owner.type;
    m.CtlID = owner.id;
    m.itemID = UINT(index);
    m.itemHeight = UINT(fallback);
    m.itemData = data;
    SendMessage(owner.window, WM_MEASUREITEM, m.CtlID, reinterpret_cast<LPARAM>(&m));
    return std::max(1, int(m.itemHeight));
}

// Where a new item goes in a sorted list: by text without regard to case, or by the
// parent's WM_COMPAREITEM for owner-drawn lists without strings.
int sortedPosition(HWND list, const ListBoxState& s, const ListItem& item) {
    int lo = 0, hi = int(s.items.size());
    bool strings = listHasStrings(list);
    while (lo < hi) {
        int mid = (lo + hi) / 2;
        int order;
        if (strings) {
            order = lstrcmpi(item.text.c_str(), s.items[size_t(mid)].text.c_str());
        } else {
            ListOwner owner = listOwner(list, s);
            COMPAREITEMSTRUCT c{};
            c.CtlType = owner.type;
            c.CtlID = owner.id;
            c.hwndItem = owner.item;
            c.itemID1 = UINT(-1);
            c.itemData1 = item.data;
            c.itemID2 = UINT(mid);
            c.itemData2 = s.items[size_t(mid)].data;
            order = int(SendMessage(owner.window, WM_COMPAREITEM, c.CtlID, reinterpret_cast<LPARAM>(&c)));
        }
        if (order < 0) hi = mid;
        else lo = mid + 1;
    }
    return lo;
}

LRESULT insertItem(HWND list, ListBoxState& s, int index, LPARAM lParam, bool add) {
    if (s.items.size() >= 0x7FFFFFF) return LB_ERRSPACE;
    ListItem item;
    if (listHasStrings(list)) item.text = lParam ? reinterpret_cast<LPCSTR>(lParam) : "";
    else item.data = ULONG_PTR(lParam);
    if (add && (listStyle(list) & LBS_SORT)) index = sortedPosition(list, s, item);
    else if (index < 0 || index > int(s.items.size())) {
        if (index != -1 && !add) return LB_ERR;
        index = int(s.items.size());
    }
    item.height = s.itemHeight;
    if (listStyle(list) & LBS_OWNERDRAWVARIABLE) item.height = measureItem(list, s, index, item.data, s.itemHeight);
    s.items.insert(s.items.begin() + index, item);
    if (s.caret >= index && s.caret >= 0 && s.items.size() > 1) ++s.caret;
    if (s.anchor >= index && s.anchor >= 0 && s.items.size() > 1) ++s.anchor;
    listUpdateScroll(list, s);
    InvalidateRect(list, nullptr, TRUE);
    return index;
}

LRESULT deleteItem(HWND list, ListBoxState& s, int index) {
    if (index < 0 || index >= int(s.items.size())) return LB_ERR;
    if (isOwnerDrawnList(list)) {
        ListOwner owner = listOwner(list, s);
        DELETEITEMSTRUCT d{};
        d.CtlType = owner.type;
        d.CtlID = owner.id;
        d.itemID = UINT(index);
        d.hwndItem = owner.item;
        d.itemData = s.items[size_t(index)].data;
        SendMessage(owner.window, WM_DELETEITEM, d.CtlID, reinterpret_cast<LPARAM>(&d));
    }
    s.items.erase(s.items.begin() + index);
    if (s.caret == index) s.caret = listIsMultiple(list) ? std::min(index, int(s.items.size()) - 1) : -1;
    else if (s.caret > index) --s.caret;
    if (s.anchor >= int(s.items.size())) s.anchor = int(s.items.size()) - 1;
    s.top = std::min(s.top, std::max(0, int(s.items.size()) - 1));
    listUpdateScroll(list, s);
    InvalidateRect(list, nullptr, TRUE);
    return LRESULT(s.items.size());
}

void resetContent(HWND list, ListBoxState& s) {
    while (!s.items.empty()) deleteItem(list, s, int(s.items.size()) - 1);
    s.caret = -1;
    s.anchor = -1;
    s.top = 0;
    listUpdateScroll(list, s);
}

// LB_FINDSTRING (prefix) and LB_FINDSTRINGEXACT, searching after `start` and wrapping.
LRESULT findString(HWND list, const ListBoxState& s, int start, LPCSTR text, bool exact) {
    int n = int(s.items.size());
    if (n == 0) return LB_ERR;
    std::string wanted = text ? text : "";
    if (start < -1 || start >= n) start = -1;
    for (int step = 1; step <= n; ++step) {
        int i = (start + step) % n;
        const ListItem& item = s.items[size_t(i)];
        if (!listHasStrings(list)) {
            if (item.data == ULONG_PTR(reinterpret_cast<uintptr_t>(text))) return i;
            continue;
        }
        if (exact ? lstrcmpi(item.text.c_str(), wanted.c_str()) == 0
                  : strncasecmp(item.text.c_str(), wanted.c_str(), wanted.size()) == 0)
            return i;
    }
    return LB_ERR;
}

LRESULT getText(HWND list, const ListBoxState& s, int index, LPARAM buffer) {
    if (index < 0 || index >= int(s.items.size()) || !buffer) return LB_ERR;
    if (!listHasStrings(list)) {
        memcpy(reinterpret_cast<void*>(buffer), &s.items[size_t(index)].data, sizeof(ULONG_PTR));
        return sizeof(ULONG_PTR);
    }
    const std::string& text = s.items[size_t(index)].text;
    memcpy(reinterpret_cast<char*>(buffer), text.c_str(), text.size() + 1);
    return LRESULT(text.size());
}

LRESULT getSelItems(const ListBoxState& s, int max, LPARAM buffer) {
    int* out = reinterpret_cast<int*>(buffer);
    if (!out) return LB_ERR;
    int n = 0;
    for (int i = 0; i < int(s.items.size()) && n < max; ++i)
        if (s.items[size_t(i)].selected) out[n++] = i;
    return n;
}

} // namespace

LRESULT CALLBACK listBoxProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) attachControlState(list, new ListBoxState);
    ListBoxState* sp = controlState<ListBoxState>(list);
    if (!sp) return DefWindowProc(list, message, wParam, lParam);
    ListBoxState& s = *sp;
    LRESULT result = 0;
    if (handleFontMessage(list, s, message, wParam, lParam, result)) {
        if (message == WM_SETFONT && !isOwnerDrawnList(list)) s.itemHeight = listFontHeight(list, s);
        return result;
    }
    int index = int(wParam);
    switch (message) {
    case WM_CREATE:
        s.verticalBar = (listStyle(list) & WS_VSCROLL) != 0;
        s.horizontalBar = (listStyle(list) & WS_HSCROLL) != 0;
        s.itemHeight = listFontHeight(list, s);
        if (listStyle(list) & LBS_OWNERDRAWFIXED) s.itemHeight = measureItem(list, s, 0, 0, s.itemHeight);
        listUpdateScroll(list, s);
        return 0;
    case WM_NCDESTROY:
        resetContent(list, s);
        dropControlState(list);
        break;
    case LB_ADDSTRING: return insertItem(list, s, -1, lParam, true);
    case LB_INSERTSTRING: return insertItem(list, s, index, lParam, false);
    case LB_DELETESTRING: return deleteItem(list, s, index);
    case LB_RESETCONTENT: resetContent(list, s); return 0;
    case LB_GETCOUNT: return LRESULT(s.items.size());
    case LB_GETTEXT: return getText(list, s, index, lParam);
    case LB_GETTEXTLEN:
        if (index < 0 || index >= int(s.items.size())) return LB_ERR;
        return listHasStrings(list) ? LRESULT(s.items[size_t(index)].text.size()) : LRESULT(sizeof(ULONG_PTR));
    case LB_GETITEMDATA:
        if (index < 0 || index >= int(s.items.size())) return LB_ERR;
        return LRESULT(s.items[size_t(index)].data);
    case LB_SETITEMDATA:
        if (index < 0 || index >= int(s.items.size())) return LB_ERR;
        s.items[size_t(index)].data = ULONG_PTR(lParam);
        return LB_OKAY;
    case LB_FINDSTRING: return findString(list, s, index, reinterpret_cast<LPCSTR>(lParam), false);
    case LB_FINDSTRINGEXACT: return findString(list, s, index, reinterpret_cast<LPCSTR>(lParam), true);
    case LB_SELECTSTRING: {
        LRESULT found = findString(list, s, index, reinterpret_cast<LPCSTR>(lParam), false);
        if (found == LB_ERR || listIsMultiple(list)) return found;
        listSelectOnly(list, s, int(found));
        return found;
    }
    case LB_GETCURSEL:
        if (listIsMultiple(list)) return s.caret;
        return s.caret >= 0 && s.caret < int(s.items.size()) && s.items[size_t(s.caret)].selected ? s.caret : LB_ERR;
    case LB_SETCURSEL:
        if (listIsMultiple(list)) return LB_ERR;
        if (index < 0 || index >= int(s.items.size())) {
            listSelectOnly(list, s, -1);
            return LB_ERR;
        }
        listSelectOnly(list, s, index);
        return index;
    case LB_GETSEL:
        if (int(lParam) < 0 && index < 0) return LB_ERR;
        if (index < 0 || index >= int(s.items.size())) return LB_ERR;
        return s.items[size_t(index)].selected ? 1 : 0;
    case LB_SETSEL: {
        if (!listIsMultiple(list)) return LB_ERR;
        int item = int(lParam);
        if (item >= int(s.items.size())) return LB_ERR;
        for (int i = 0; i < int(s.items.size()); ++i)
            if (item < 0 || i == item) s.items[size_t(i)].selected = wParam != 0;
        if (item >= 0) s.caret = s.anchor = item;
        InvalidateRect(list, nullptr, TRUE);
        return LB_OKAY;
    }
    case LB_SELITEMRANGE: case LB_SELITEMRANGEEX: {
        if (!listIsMultiple(list)) return LB_ERR;
        int from = message == LB_SELITEMRANGE ? LOWORD(lParam) : int(wParam);
        int to = message == LB_SELITEMRANGE ? HIWORD(lParam) : int(lParam);
        bool on = message == LB_SELITEMRANGE ? wParam != 0 : from <= to;
        if (from > to) std::swap(from, to);
        for (int i = std::max(0, from); i <= to && i < int(s.items.size()); ++i) s.items[size_t(i)].selected = on;
        InvalidateRect(list, nullptr, TRUE);
        return LB_OKAY;
    }
    case LB_GETSELCOUNT:
        if (!listIsMultiple(list)) return LB_ERR;
        return LRESULT(std::count_if(s.items.begin(), s.items.end(), [](const ListItem& i) { return i.selected; }));
    case LB_GETSELITEMS:
        if (!listIsMultiple(list)) return LB_ERR;
        return getSelItems(s, index, lParam);
    case LB_GETTOPINDEX: return s.top;
    case LB_SETTOPINDEX:
        if (index < 0 || (index >= int(s.items.size()) && !s.items.empty())) return LB_ERR;
        listScrollTo(list, s, index);
        return LB_OKAY;
    case LB_GETCARETINDEX: return s.caret;
    case LB_SETCARETINDEX:
        if (index < 0 || index >= int(s.items.size())) return LB_ERR;
        s.caret = index;
        listEnsureVisible(list, s, index);
        InvalidateRect(list, nullptr, TRUE);
        return LB_OKAY;
    case LB_GETANCHORINDEX: return s.anchor;
    case LB_SETANCHORINDEX:
        if (index < 0 || index >= int(s.items.size())) return LB_ERR;
        s.anchor = index;
        return LB_OKAY;
    case LB_GETITEMHEIGHT:
        if ((listStyle(list) & LBS_OWNERDRAWVARIABLE) && index >= 0 && index < int(s.items.size()))
            return s.items[size_t(index)].height;
        return s.itemHeight;
    case LB_SETITEMHEIGHT: {
        int height = LOWORD(lParam);
        if (height <= 0 || height > 255) return LB_ERR;
        if ((listStyle(list) & LBS_OWNERDRAWVARIABLE) && index >= 0 && index < int(s.items.size()))
            s.items[size_t(index)].height = height;
        else s.itemHeight = height;
        listUpdateScroll(list, s);
        InvalidateRect(list, nullptr, TRUE);
        return LB_OKAY;
    }
    case LB_GETITEMRECT: {
        RECT* r = reinterpret_cast<RECT*>(lParam);
        if (!r || index < 0 || (index >= int(s.items.size()) && !(index == 0 && s.items.empty()))) return LB_ERR;
        *r = listItemRect(list, s, index);
        return 1;
    }
    case LB_ITEMFROMPOINT: {
        POINT p{short(LOWORD(lParam)), short(HIWORD(lParam))};
        int at = listItemFromPoint(list, s, p);
        RECT client;
        GetClientRect(list, &client);
        bool outside = !PtInRect(&client, p) || at < 0;
        return MAKELONG(std::max(at, 0), outside ? 1 : 0);
    }
    case LB_SETHORIZONTALEXTENT:
        s.horizontalExtent = std::max(0, index);
        listUpdateScroll(list, s);
        return 0;
    case LB_GETHORIZONTALEXTENT: return s.horizontalExtent;
    case LB_SETTABSTOPS: {
        const int* stops = reinterpret_cast<const int*>(lParam);
        s.tabStops.clear();
        if (wParam == 1 && stops) s.tabStops.push_back(std::max(1, stops[0]));
        for (size_t i = 0; wParam > 1 && stops && i < wParam && i < 256; ++i) s.tabStops.push_back(stops[i]);
        InvalidateRect(list, nullptr, TRUE);
        return TRUE;
    }
    }
    return listBoxInput(list, s, message, wParam, lParam);
}

} // namespace user32
