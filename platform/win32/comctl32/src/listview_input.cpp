// The list view's input: a press selects at once (plain, Ctrl toggles, Shift extends from
// the selection mark), becomes a drag (LVN_BEGINDRAG) once the mouse moves past the drag
// distance, and a click (NM_CLICK) on release; a click on the focused item's label starts
// editing after the double-click time; the keys move the focus by the view's geometry;
// typed letters search; the scroll bars scroll.
#include "listview.h"
#include "item_views_shared.h"

#include <algorithm>
#include <strings.h>

namespace comctl {
namespace {

bool singleSelection(HWND list) { return (listViewStyle(list) & LVS_SINGLESEL) != 0; }

int selectedCount(const ListViewState& s) {
    return int(std::count_if(s.items.begin(), s.items.end(), [](const ListItem& i) { return i.state & LVIS_SELECTED; }));
}

// Selects from the mark to `index` (the others dropped unless `keep`), focus on `index`.
void selectRange(HWND list, ListViewState& s, int index, bool keep) {
    int from = s.mark >= 0 ? s.mark : 0;
    int lo = std::min(from, index), hi = std::max(from, index);
    for (int i = 0; i < int(s.items.size()); ++i) {
        bool inside = i >= lo && i <= hi;
        if (inside) setItemState(list, s, i, LVIS_SELECTED, LVIS_SELECTED);
        else if (!keep) setItemState(list, s, i, 0, LVIS_SELECTED);
    }
    setItemState(list, s, index, LVIS_FOCUSED, LVIS_FOCUSED);
}

void listButtonDown(HWND list, ListViewState& s, WPARAM keys, LPARAM lParam, bool right) {
    if (s.edit) endListEdit(list, s, false);
    KillTimer(list, kListEditTimer);
    s.editPending = -1;
    if (GetFocus() != list) SetFocus(list);
    POINT p = pointOf(lParam);
    UINT flags = 0;
    int index = listHitTest(list, s, p, flags, nullptr);
    bool ctrl = (keys & MK_CONTROL) != 0, shift = (keys & MK_SHIFT) != 0;
    s.pressed = index;
    s.pressPoint = p;
    s.rightButton = right;
    s.tracking = true;
    if (index < 0) {
        if (!ctrl && !shift) setItemState(list, s, -1, 0, LVIS_SELECTED);
    } else if (right) {
        if (!(s.items[size_t(index)].state & LVIS_SELECTED)) selectOnly(list, s, index);
        else setItemState(list, s, index, LVIS_FOCUSED, LVIS_FOCUSED);
    } else if (shift && !singleSelection(list)) {
        selectRange(list, s, index, ctrl);
    } else if (ctrl && !singleSelection(list)) {
        bool selected = (s.items[size_t(index)].state & LVIS_SELECTED) != 0;
        setItemState(list, s, index, (selected ? 0 : LVIS_SELECTED) | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        s.mark = index;
    } else {
        bool wasOnlyFocus = index == s.focused && (s.items[size_t(index)].state & LVIS_SELECTED) && selectedCount(s) == 1;
        if ((flags & LVHT_ONITEMLABEL) && wasOnlyFocus && (listViewStyle(list) & LVS_EDITLABELS)) s.editPending = index;
        // A press on one of several selected items keeps them for a drag; a click narrows.
        if (!(s.items[size_t(index)].state & LVIS_SELECTED) || selectedCount(s) == 1) selectOnly(list, s, index);
        else setItemState(list, s, index, LVIS_FOCUSED, LVIS_FOCUSED);
    }
    SetCapture(list);
}

void listMouseMove(HWND list, ListViewState& s, LPARAM lParam) {
    if (!s.tracking || s.pressed < 0 || GetCapture() != list) return;
    POINT p = pointOf(lParam);
    if (std::abs(p.x - s.pressPoint.x) <= GetSystemMetrics(SM_CXDRAG) &&
        std::abs(p.y - s.pressPoint.y) <= GetSystemMetrics(SM_CYDRAG))
        return;
    int index = s.pressed;
    bool right = s.rightButton;
    s.tracking = false;
    s.pressed = -1;
    s.editPending = -1;
    ReleaseCapture();
    if (!validItem(s, index)) return;
    NMLISTVIEW record{};
    record.iItem = index;
    record.ptAction = s.pressPoint;
    record.lParam = s.items[size_t(index)].lParam;
    notifyParent(list, right ? LVN_BEGINRDRAG : LVN_BEGINDRAG, &record.hdr);
}

void listButtonUp(HWND list, ListViewState& s, WPARAM keys, LPARAM lParam, bool right) {
    if (!s.tracking || s.rightButton != right) return;
    int index = s.pressed;
    s.tracking = false;
    s.pressed = -1;
    if (GetCapture() == list) ReleaseCapture();
    if (!right && validItem(s, index) && !(keys & (MK_CONTROL | MK_SHIFT)) && selectedCount(s) > 1)
        selectOnly(list, s, index);
    if (!right && s.editPending == index && validItem(s, index)) SetTimer(list, kListEditTimer, GetDoubleClickTime(), nullptr);
    if (notifyCode(list, right ? NM_RCLICK : NM_CLICK) == 0 && right) {
        POINT screen = pointOf(lParam);
        ClientToScreen(list, &screen);
        SendMessage(list, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(list), MAKELPARAM(screen.x, screen.y));
    }
}

void listDoubleClick(HWND list, ListViewState& s, bool right) {
    KillTimer(list, kListEditTimer);
    s.editPending = -1;
    notifyCode(list, right ? NM_RDBLCLK : NM_DBLCLK);
}

// Where an arrow or page key takes the focus from `at`, by the view's geometry.
int keyTarget(HWND list, ListViewState& s, WPARAM key, int at) {
    int count = int(s.items.size());
    UINT view = viewOf(list);
    int span = view == LVS_REPORT ? 1 : gridSpan(list, s);
    int page = view == LVS_REPORT ? std::max(1, rowsPerPage(list, s) - 1) : span;
    int across = view == LVS_LIST ? span : 1;    // left and right
    int down = view == LVS_ICON || view == LVS_SMALLICON ? span : 1;
    if (at < 0) return 0;
    switch (key) {
    case VK_UP: return at - down;
    case VK_DOWN: return at + down;
    case VK_LEFT: return view == LVS_REPORT ? at : at - across;
    case VK_RIGHT: return view == LVS_REPORT ? at : at + across;
    case VK_PRIOR: return at - page;
    case VK_NEXT: return at + page;
    case VK_HOME: return 0;
    case VK_END: return count - 1;
    }
    return at;
}

void listKeyDown(HWND list, ListViewState& s, WPARAM key) {
    NMLVKEYDOWN record{};
    record.wVKey = WORD(key);
    notifyParent(list, LVN_KEYDOWN, &record.hdr);
    if (s.items.empty()) return;
    bool ctrl = GetKeyState(VK_CONTROL) & 0x8000, shift = GetKeyState(VK_SHIFT) & 0x8000;
    switch (key) {
    case VK_SPACE:
        if (validItem(s, s.focused)) {
            bool selected = s.items[size_t(s.focused)].state & LVIS_SELECTED;
            if (ctrl && !singleSelection(list)) setItemState(list, s, s.focused, selected ? 0 : LVIS_SELECTED, LVIS_SELECTED);
            else if (!selected) selectOnly(list, s, s.focused);
        }
        return;
    case VK_F2:
        if (validItem(s, s.focused) && (listViewStyle(list) & LVS_EDITLABELS)) beginListEdit(list, s, s.focused);
        return;
    case VK_RETURN: notifyCode(list, NM_RETURN); return;
    case VK_UP: case VK_DOWN: case VK_LEFT: case VK_RIGHT: case VK_PRIOR: case VK_NEXT: case VK_HOME: case VK_END: break;
    default: return;
    }
    int target = std::clamp(keyTarget(list, s, key, s.focused), 0, int(s.items.size()) - 1);
    if (shift && !singleSelection(list)) selectRange(list, s, target, ctrl);
    else if (ctrl && !singleSelection(list)) setItemState(list, s, target, LVIS_FOCUSED, LVIS_FOCUSED);
    else selectOnly(list, s, target);
    ensureListVisible(list, s, target, false);
}

void listCharTyped(HWND list, ListViewState& s, char c) {
    if (static_cast<unsigned char>(c) <= ' ' || s.items.empty()) return;
    DWORD now = DWORD(GetMessageTime());
    if (now - s.searchTime > kSearchPause) s.search.clear();
    s.searchTime = now;
    s.search += c;
    int count = int(s.items.size());
    int start = s.focused - (s.search.size() > 1 ? 1 : 0);
    for (int step = 1; step <= count; ++step) {
        int i = ((start + step) % count + count) % count;
        if (strncasecmp(listItemText(list, s, i, 0).c_str(), s.search.c_str(), s.search.size()) == 0) {
            selectOnly(list, s, i);
            ensureListVisible(list, s, i, false);
            return;
        }
    }
}

void listScroll(HWND list, ListViewState& s, int bar, WPARAM wParam) {
    UINT view = viewOf(list);
    RECT area = listClientArea(list, s);
    int line = bar == SB_VERT ? (view == LVS_REPORT ? s.rowHeight : gridCell(list, s).cy)
                              : (view == LVS_LIST ? gridCell(list, s).cx : 8);
    int page = bar == SB_VERT ? (view == LVS_REPORT ? std::max(1, rowsPerPage(list, s)) * s.rowHeight
                                                    : area.bottom - area.top)
                              : area.right;
    int position = bar == SB_VERT ? (view == LVS_REPORT ? s.topRow * s.rowHeight : s.scrollY) : s.scrollX;
    int to = position;
    switch (LOWORD(wParam)) {
    case SB_LINEUP: to -= line; break;
    case SB_LINEDOWN: to += line; break;
    case SB_PAGEUP: to -= page; break;
    case SB_PAGEDOWN: to += page; break;
    case SB_TOP: to = 0; break;
    case SB_BOTTOM: to = 1 << 24; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
        SCROLLINFO info{sizeof info, SIF_TRACKPOS, 0, 0, 0, 0, 0};
        GetScrollInfo(list, bar, &info);
        to = bar == SB_VERT && view == LVS_REPORT ? info.nTrackPos * s.rowHeight : info.nTrackPos;
        break;
    }
    }
    if (bar == SB_VERT) scrollList(list, s, 0, to - position);
    else scrollList(list, s, to - position, 0);
}

} // namespace

bool listInput(HWND list, ListViewState& s, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    result = 0;
    switch (message) {
    case WM_LBUTTONDOWN: listButtonDown(list, s, wParam, lParam, false); return true;
    case WM_RBUTTONDOWN: listButtonDown(list, s, wParam, lParam, true); return true;
    case WM_MOUSEMOVE: listMouseMove(list, s, lParam); return true;
    case WM_LBUTTONUP: listButtonUp(list, s, wParam, lParam, false); return true;
    case WM_RBUTTONUP: listButtonUp(list, s, wParam, lParam, true); return true;
    case WM_LBUTTONDBLCLK: listDoubleClick(list, s, false); return true;
    case WM_RBUTTONDBLCLK: listDoubleClick(list, s, true); return true;
    case WM_CAPTURECHANGED:
        s.tracking = false;
        s.pressed = -1;
        return true;
    case WM_KEYDOWN: listKeyDown(list, s, wParam); return true;
    case WM_CHAR: listCharTyped(list, s, char(wParam)); return true;
    case WM_VSCROLL: listScroll(list, s, SB_VERT, wParam); return true;
    case WM_HSCROLL: listScroll(list, s, SB_HORZ, wParam); return true;
    }
    return false;
}

} // namespace comctl
