// The tree view's input: a press on an item becomes a click (selection, NM_CLICK) on
// release or a drag (TVN_BEGINDRAG) once the mouse moves past the drag distance; buttons
// and check boxes answer the press; double clicks expand; the keys move the caret,
// expand and collapse, edit and check; typed letters search; the scroll bars scroll.
#include "treeview.h"
#include "item_views_shared.h"

#include <algorithm>
#include <strings.h>

namespace comctl {
namespace {

void treeButtonDown(HWND tree, TreeViewState& s, LPARAM lParam, bool right) {
    if (s.edit) endLabelEdit(tree, s, false);
    KillTimer(tree, kEditTimer);
    s.editPending = nullptr;
    if (GetFocus() != tree) SetFocus(tree);
    POINT p = pointOf(lParam);
    UINT flags = 0;
    TreeItem* item = hitTest(tree, s, p, flags);
    LONG style = treeStyle(tree);
    if (!right && item && (flags & TVHT_ONITEMBUTTON)) {
        expandItem(tree, s, item, TVE_TOGGLE, true);
        return;
    }
    if (!right && item && (flags & TVHT_ONITEMSTATEICON) && (style & TVS_CHECKBOXES)) {
        toggleCheck(tree, s, item);
        return;
    }
    bool onItem = item && ((flags & TVHT_ONITEM) || (style & TVS_FULLROWSELECT));
    s.pressed = onItem ? item : nullptr;
    s.pressPoint = p;
    s.rightButton = right;
    s.tracking = true;
    if (onItem && !right && item == s.caret && (style & TVS_EDITLABELS) && (flags & TVHT_ONITEMLABEL))
        s.editPending = item;
    SetCapture(tree);
}

void treeMouseMove(HWND tree, TreeViewState& s, LPARAM lParam) {
    if (!s.tracking || !s.pressed || GetCapture() != tree) return;
    POINT p = pointOf(lParam);
    if (std::abs(p.x - s.pressPoint.x) <= GetSystemMetrics(SM_CXDRAG) &&
        std::abs(p.y - s.pressPoint.y) <= GetSystemMetrics(SM_CYDRAG))
        return;
    TreeItem* item = s.pressed;
    bool right = s.rightButton;
    s.pressed = nullptr;
    s.tracking = false;
    s.editPending = nullptr;
    ReleaseCapture();
    if (treeStyle(tree) & TVS_DISABLEDRAGDROP) return;
    NMTREEVIEW record{};
    describeItem(item, record.itemNew);
    record.ptDrag = s.pressPoint;
    notifyParent(tree, right ? TVN_BEGINRDRAG : TVN_BEGINDRAG, &record.hdr);
}

void treeButtonUp(HWND tree, TreeViewState& s, LPARAM lParam, bool right) {
    if (!s.tracking || s.rightButton != right) return;
    TreeItem* item = s.pressed;
    TreeItem* pendingEdit = s.editPending;
    s.tracking = false;
    s.pressed = nullptr;
    if (GetCapture() == tree) ReleaseCapture();
    if (item && !right) {
        bool wasCaret = item == s.caret;
        selectItem(tree, s, item, TVC_BYMOUSE);
        if (wasCaret && pendingEdit == item) {
            s.editPending = item;
            SetTimer(tree, kEditTimer, GetDoubleClickTime(), nullptr);
        }
    }
    if (notifyCode(tree, right ? NM_RCLICK : NM_CLICK) == 0 && right) {
        POINT screen = pointOf(lParam);
        ClientToScreen(tree, &screen);
        SendMessage(tree, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(tree), MAKELPARAM(screen.x, screen.y));
    }
}

void treeDoubleClick(HWND tree, TreeViewState& s, LPARAM lParam, bool right) {
    KillTimer(tree, kEditTimer);
    s.editPending = nullptr;
    UINT flags = 0;
    TreeItem* item = hitTest(tree, s, pointOf(lParam), flags);
    if (notifyCode(tree, right ? NM_RDBLCLK : NM_DBLCLK) != 0 || right || !item) return;
    if (flags & (TVHT_ONITEM | TVHT_ONITEMBUTTON)) expandItem(tree, s, item, TVE_TOGGLE, true);
}

void expandBranch(HWND tree, TreeViewState& s, TreeItem* item) {
    expandItem(tree, s, item, TVE_EXPAND, true);
    for (TreeItem* child = item->first; child; child = child->next) expandBranch(tree, s, child);
}

void treeKeyDown(HWND tree, TreeViewState& s, WPARAM key) {
    NMTVKEYDOWN record{};
    record.wVKey = WORD(key);
    notifyParent(tree, TVN_KEYDOWN, &record.hdr);
    const std::vector<TreeItem*>& rows = treeRows(s);
    if (rows.empty()) return;
    int row = s.caret ? rowOf(s, s.caret) : -1;
    int last = int(rows.size()) - 1;
    int page = std::max(1, visibleRowCount(tree, s) - 1);
    TreeItem* caret = s.caret;
    TreeItem* target = nullptr;
    switch (key) {
    case VK_UP: target = rows[size_t(std::max(0, row - 1))]; break;
    case VK_DOWN: target = rows[size_t(std::min(last, row + 1))]; break;
    case VK_HOME: target = rows.front(); break;
    case VK_END: target = rows.back(); break;
    case VK_PRIOR: target = rows[size_t(std::max(0, row - page))]; break;
    case VK_NEXT: target = rows[size_t(std::clamp(row + page, 0, last))]; break;
    case VK_LEFT:
        if (!caret) break;
        if ((caret->state & TVIS_EXPANDED) && hasChildren(*caret)) expandItem(tree, s, caret, TVE_COLLAPSE, true);
        else if (caret->parent != &s.root) target = caret->parent;
        break;
    case VK_BACK:
        if (caret && caret->parent != &s.root) target = caret->parent;
        break;
    case VK_RIGHT:
        if (!caret || !hasChildren(*caret)) break;
        if (!(caret->state & TVIS_EXPANDED)) expandItem(tree, s, caret, TVE_EXPAND, true);
        else target = caret->first;
        break;
    case VK_ADD:
        if (caret) expandItem(tree, s, caret, TVE_EXPAND, true);
        break;
    case VK_SUBTRACT:
        if (caret) expandItem(tree, s, caret, TVE_COLLAPSE, true);
        break;
    case VK_MULTIPLY:
        if (caret) expandBranch(tree, s, caret);
        break;
    case VK_F2:
        if (caret && (treeStyle(tree) & TVS_EDITLABELS)) beginLabelEdit(tree, s, caret);
        break;
    case VK_SPACE:
        if (caret && (treeStyle(tree) & TVS_CHECKBOXES)) toggleCheck(tree, s, caret);
        break;
    case VK_RETURN: notifyCode(tree, NM_RETURN); break;
    }
    if (target) selectItem(tree, s, target, TVC_BYKEYBOARD);
}

// Typed letters select the next visible item whose label starts with them.
void treeCharTyped(HWND tree, TreeViewState& s, char c) {
    if (static_cast<unsigned char>(c) < ' ') return;
    DWORD now = DWORD(GetMessageTime());
    if (now - s.searchTime > kSearchPause) s.search.clear();
    s.searchTime = now;
    s.search += c;
    const std::vector<TreeItem*>& rows = treeRows(s);
    int count = int(rows.size());
    if (count == 0) return;
    int start = s.caret ? rowOf(s, s.caret) : -1;
    if (s.search.size() > 1 && start >= 0) --start; // a longer prefix may still fit the caret
    for (int step = 1; step <= count; ++step) {
        TreeItem* item = rows[size_t((start + step + count) % count)];
        if (strncasecmp(itemText(tree, *item).c_str(), s.search.c_str(), s.search.size()) == 0) {
            selectItem(tree, s, item, TVC_BYKEYBOARD);
            return;
        }
    }
}

void treeScroll(HWND tree, TreeViewState& s, int bar, WPARAM wParam) {
    RECT client;
    GetClientRect(tree, &client);
    if (bar == SB_HORZ) {
        int x = s.scrollX;
        switch (LOWORD(wParam)) {
        case SB_LINELEFT: x -= s.indent; break;
        case SB_LINERIGHT: x += s.indent; break;
        case SB_PAGELEFT: x -= client.right; break;
        case SB_PAGERIGHT: x += client.right; break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: x = HIWORD(wParam); break;
        }
        s.scrollX = std::max(0, x);
        updateScrollBars(tree, s);
        InvalidateRect(tree, nullptr, TRUE);
        return;
    }
    int top = s.top;
    int page = std::max(1, visibleRowCount(tree, s));
    switch (LOWORD(wParam)) {
    case SB_LINEUP: --top; break;
    case SB_LINEDOWN: ++top; break;
    case SB_PAGEUP: top -= page; break;
    case SB_PAGEDOWN: top += page; break;
    case SB_TOP: top = 0; break;
    case SB_BOTTOM: top = int(treeRows(s).size()); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: top = HIWORD(wParam); break;
    }
    scrollToRow(tree, s, top);
}

} // namespace

bool treeInput(HWND tree, TreeViewState& s, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    result = 0;
    switch (message) {
    case WM_LBUTTONDOWN: treeButtonDown(tree, s, lParam, false); return true;
    case WM_RBUTTONDOWN: treeButtonDown(tree, s, lParam, true); return true;
    case WM_MOUSEMOVE: treeMouseMove(tree, s, lParam); return true;
    case WM_LBUTTONUP: treeButtonUp(tree, s, lParam, false); return true;
    case WM_RBUTTONUP: treeButtonUp(tree, s, lParam, true); return true;
    case WM_LBUTTONDBLCLK: treeDoubleClick(tree, s, lParam, false); return true;
    case WM_RBUTTONDBLCLK: treeDoubleClick(tree, s, lParam, true); return true;
    case WM_CAPTURECHANGED:
        s.tracking = false;
        s.pressed = nullptr;
        return true;
    case WM_KEYDOWN: treeKeyDown(tree, s, wParam); return true;
    case WM_CHAR: treeCharTyped(tree, s, char(wParam)); return true;
    case WM_VSCROLL: treeScroll(tree, s, SB_VERT, wParam); return true;
    case WM_HSCROLL: treeScroll(tree, s, SB_HORZ, wParam); return true;
    case WM_MOUSEWHEEL:
        // Three rows a notch, as the lists turn, towards the top when the wheel turns away.
        scrollToRow(tree, s, s.top - GET_WHEEL_DELTA_WPARAM(wParam) * 3 / WHEEL_DELTA);
        return true;
    }
    return false;
}

} // namespace comctl
