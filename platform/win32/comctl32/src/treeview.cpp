// The "SysTreeView32" class: its window procedure and TVM_ messages, the selection
// (TVN_SELCHANGING may refuse it) and expansion (TVN_ITEMEXPANDING may refuse it; a
// TVM_EXPAND after the first expansion notifies no more, as documented), the drop
// highlight, and the text and images a parent gives for callback items.
#include "treeview.h"

#include <algorithm>
#include <cstring>

#include "control_classes.h"
#include "register_control.h"

namespace comctl {

TreeViewState* treeState(HWND tree) { return user32::controlState<TreeViewState>(tree); }

TreeItem* findItem(TreeViewState& s, HTREEITEM handle) {
    auto found = s.items.find(reinterpret_cast<uintptr_t>(handle));
    return found == s.items.end() ? nullptr : found->second.get();
}

bool hasChildren(const TreeItem& item) {
    return item.children == kChildrenFromItems ? item.first != nullptr : item.children != 0;
}

LONG treeStyle(HWND tree) { return GetWindowLong(tree, GWL_STYLE); }

namespace {

// TVN_GETDISPINFO for the fields of `mask`; the parent's record back.
NMTVDISPINFO askTreeParent(HWND tree, TreeItem& item, UINT mask, char* buffer, int size) {
    NMTVDISPINFO record{};
    record.item.mask = mask;
    record.item.hItem = item.handle();
    record.item.state = item.state;
    record.item.lParam = item.lParam;
    record.item.pszText = buffer;
    record.item.cchTextMax = size;
    record.item.iImage = item.image;
    record.item.iSelectedImage = item.selectedImage;
    notifyParent(tree, TVN_GETDISPINFO, &record.hdr);
    return record;
}

} // namespace

std::string itemText(HWND tree, TreeItem& item) {
    if (!item.textCallback) return item.text;
    char buffer[260] = {};
    NMTVDISPINFO record = askTreeParent(tree, item, TVIF_TEXT, buffer, int(sizeof buffer));
    std::string text;
    if (record.item.pszText && record.item.pszText != LPSTR_TEXTCALLBACK) {
        const char* p = record.item.pszText;
        text.assign(p, strnlen(p, p == buffer ? sizeof buffer - 1 : 4096));
    }
    if (record.item.mask & TVIF_DI_SETITEM) {
        item.text = text;
        item.textCallback = false;
    }
    return text;
}

int itemImage(HWND tree, TreeItem& item, bool selected) {
    int& stored = selected ? item.selectedImage : item.image;
    if (stored != I_IMAGECALLBACK) return stored;
    UINT mask = selected ? TVIF_SELECTEDIMAGE : TVIF_IMAGE;
    NMTVDISPINFO record = askTreeParent(tree, item, mask, nullptr, 0);
    int image = selected ? record.item.iSelectedImage : record.item.iImage;
    if (record.item.mask & TVIF_DI_SETITEM) stored = image;
    return image;
}

bool selectItem(HWND tree, TreeViewState& s, TreeItem* item, UINT action) {
    if (item == s.caret) return true;
    NMTREEVIEW record{};
    record.action = action;
    describeItem(s.caret, record.itemOld);
    describeItem(item, record.itemNew);
    uintptr_t wanted = item ? item->id : 0;
    if (notifyParent(tree, TVN_SELCHANGING, &record.hdr)) return false;
    // The parent may have deleted items while it was asked.
    item = wanted ? findItem(s, reinterpret_cast<HTREEITEM>(wanted)) : nullptr;
    if (wanted && !item) return false;
    TreeItem* old = s.caret;
    if (old) {
        old->state &= ~UINT(TVIS_SELECTED);
        invalidateItem(tree, s, old);
    }
    s.caret = item;
    if (item) {
        item->state |= TVIS_SELECTED;
        ensureVisible(tree, s, item);
        invalidateItem(tree, s, item);
    }
    describeItem(old, record.itemOld);
    describeItem(item, record.itemNew);
    notifyParent(tree, TVN_SELCHANGED, &record.hdr);
    return true;
}

bool expandItem(HWND tree, TreeViewState& s, TreeItem* item, UINT code, bool notifyAlways) {
    if (!item) return false;
    UINT action = code & TVE_ACTIONMASK;
    bool expanded = (item->state & TVIS_EXPANDED) != 0;
    if (action == TVE_TOGGLE) action = expanded ? TVE_COLLAPSE : TVE_EXPAND;
    if (action != TVE_EXPAND && action != TVE_COLLAPSE) return false;
    bool expand = action == TVE_EXPAND;
    if (expand && !hasChildren(*item)) return false;
    if (expand == expanded && !(code & TVE_COLLAPSERESET)) return true;
    bool notify = notifyAlways || !(item->state & TVIS_EXPANDEDONCE);
    NMTREEVIEW record{};
    record.action = action;
    uintptr_t id = item->id;
    if (notify && expand != expanded) {
        describeItem(item, record.itemNew);
        if (notifyParent(tree, TVN_ITEMEXPANDING, &record.hdr)) return false;
        item = findItem(s, reinterpret_cast<HTREEITEM>(id));
        if (!item) return false;
    }
    if (expand) {
        item->state |= TVIS_EXPANDED | TVIS_EXPANDEDONCE;
    } else {
        item->state &= ~UINT(TVIS_EXPANDED);
        // A selection hidden by the collapse moves up to the collapsed item.
        bool caretInside = false;
        for (TreeItem* up = s.caret ? s.caret->parent : nullptr; up; up = up->parent) caretInside |= up == item;
        if (caretInside) selectItem(tree, s, item, TVC_UNKNOWN);
        if (code & TVE_COLLAPSERESET) {
            while (item->first) deleteItem(tree, s, item->first);
            item->state &= ~UINT(TVIS_EXPANDEDONCE);
        }
    }
    shapeChanged(tree, s);
    if (notify && expand != expanded) {
        describeItem(item, record.itemNew);
        notifyParent(tree, TVN_ITEMEXPANDED, &record.hdr);
    }
    return true;
}

void setDropTarget(HWND tree, TreeViewState& s, TreeItem* item) {
    if (s.dropTarget == item) return;
    if (s.dropTarget) {
        s.dropTarget->state &= ~UINT(TVIS_DROPHILITED);
        invalidateItem(tree, s, s.dropTarget);
    }
    s.dropTarget = item;
    if (item) {
        item->state |= TVIS_DROPHILITED;
        invalidateItem(tree, s, item);
    }
}

namespace {

TreeItem* itemOrRoot(TreeViewState& s, LPARAM lParam) {
    HTREEITEM handle = reinterpret_cast<HTREEITEM>(lParam);
    return !handle || handle == TVI_ROOT ? &s.root : findItem(s, handle);
}

LRESULT selectMessage(HWND tree, TreeViewState& s, WPARAM code, LPARAM lParam) {
    TreeItem* item = findItem(s, reinterpret_cast<HTREEITEM>(lParam));
    if (lParam && !item) return FALSE;
    switch (code) {
    case TVGN_CARET:
        if (item) ensureVisible(tree, s, item); // the parents open to show it
        return selectItem(tree, s, item, TVC_UNKNOWN);
    case TVGN_DROPHILITE: setDropTarget(tree, s, item); return TRUE;
    case TVGN_FIRSTVISIBLE:
        if (!item) return FALSE;
        ensureVisible(tree, s, item);
        scrollToRow(tree, s, rowOf(s, item));
        return TRUE;
    }
    return FALSE;
}

LRESULT itemRectMessage(HWND tree, TreeViewState& s, WPARAM textOnly, LPARAM lParam) {
    RECT* rect = reinterpret_cast<RECT*>(lParam);
    if (!rect) return FALSE;
    HTREEITEM handle;
    memcpy(&handle, rect, sizeof handle); // the caller put the item where the rectangle goes
    TreeItem* item = findItem(s, handle);
    return item && itemRect(tree, s, item, textOnly != 0, *rect);
}

COLORREF swapColour(COLORREF& slot, LPARAM value) {
    COLORREF old = slot;
    slot = COLORREF(value);
    return old;
}

LRESULT treeMessage(HWND tree, TreeViewState& s, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case TVM_INSERTITEM: return insertItem(tree, s, reinterpret_cast<const TVINSERTSTRUCT*>(lParam));
    case TVM_DELETEITEM: {
        HTREEITEM handle = reinterpret_cast<HTREEITEM>(lParam);
        if (!handle || handle == TVI_ROOT) return deleteItem(tree, s, nullptr);
        TreeItem* item = findItem(s, handle);
        return item && deleteItem(tree, s, item);
    }
    case TVM_EXPAND: return expandItem(tree, s, findItem(s, reinterpret_cast<HTREEITEM>(lParam)), UINT(wParam), false);
    case TVM_GETITEMRECT: return itemRectMessage(tree, s, wParam, lParam);
    case TVM_GETCOUNT: return LRESULT(s.items.size());
    case TVM_GETINDENT: return s.indent;
    case TVM_SETINDENT:
        s.indent = std::clamp(int(wParam), 0, 1000);
        shapeChanged(tree, s);
        return 0;
    case TVM_GETIMAGELIST:
        return reinterpret_cast<LRESULT>(wParam == TVSIL_STATE ? s.stateImages : wParam == TVSIL_NORMAL ? s.normalImages
                                                                                                       : nullptr);
    case TVM_SETIMAGELIST: {
        if (wParam != TVSIL_NORMAL && wParam != TVSIL_STATE) return 0;
        HIMAGELIST& slot = wParam == TVSIL_STATE ? s.stateImages : s.normalImages;
        HIMAGELIST old = slot;
        slot = reinterpret_cast<HIMAGELIST>(lParam);
        // Pictures wider than the smallest indent widen it to their width, so that a
        // child's lines and button stand under its parent's picture, clear of the
        // parent's own button.
        if (wParam == TVSIL_NORMAL && slot) {
            int width = 0, height = 0;
            ImageList_GetIconSize(slot, &width, &height);
            if (width > kMinimumIndent) s.indent = width;
        }
        updateMetrics(tree, s);
        shapeChanged(tree, s);
        return reinterpret_cast<LRESULT>(old);
    }
    case TVM_GETNEXTITEM: {
        syncScrollBars(tree, s); // the first visible row may have moved
        TreeItem* item = findItem(s, reinterpret_cast<HTREEITEM>(lParam));
        if (lParam && !item && wParam != TVGN_ROOT && wParam != TVGN_CARET && wParam != TVGN_DROPHILITE &&
            wParam != TVGN_FIRSTVISIBLE && wParam != TVGN_LASTVISIBLE)
            return 0;
        TreeItem* found = nextItem(s, item, UINT(wParam));
        return reinterpret_cast<LRESULT>(found ? found->handle() : nullptr);
    }
    case TVM_SELECTITEM: return selectMessage(tree, s, wParam, lParam);
    case TVM_GETITEM: return getItem(tree, s, reinterpret_cast<TVITEM*>(lParam));
    case TVM_SETITEM: return setItem(tree, s, reinterpret_cast<const TVITEM*>(lParam));
    case TVM_EDITLABEL:
        return reinterpret_cast<LRESULT>(beginLabelEdit(tree, s, findItem(s, reinterpret_cast<HTREEITEM>(lParam))));
    case TVM_GETEDITCONTROL: return reinterpret_cast<LRESULT>(s.edit);
    case TVM_ENDEDITLABELNOW: return endLabelEdit(tree, s, wParam != 0);
    case TVM_GETVISIBLECOUNT: return visibleRowCount(tree, s);
    case TVM_HITTEST: {
        auto* info = reinterpret_cast<TVHITTESTINFO*>(lParam);
        if (!info) return 0;
        TreeItem* item = hitTest(tree, s, info->pt, info->flags);
        info->hItem = item ? item->handle() : nullptr;
        return reinterpret_cast<LRESULT>(info->hItem);
    }
    case TVM_CREATEDRAGIMAGE:
        return reinterpret_cast<LRESULT>(createDragImage(tree, s, findItem(s, reinterpret_cast<HTREEITEM>(lParam))));
    case TVM_SORTCHILDREN: {
        TreeItem* parent = itemOrRoot(s, lParam);
        return parent && sortChildren(tree, s, parent, wParam != 0, nullptr);
    }
    case TVM_SORTCHILDRENCB: {
        auto* sort = reinterpret_cast<const TVSORTCB*>(lParam);
        TreeItem* parent = sort ? itemOrRoot(s, reinterpret_cast<LPARAM>(sort->hParent)) : nullptr;
        return parent && sortChildren(tree, s, parent, wParam != 0, sort);
    }
    case TVM_ENSUREVISIBLE: {
        TreeItem* item = findItem(s, reinterpret_cast<HTREEITEM>(lParam));
        return item && ensureVisible(tree, s, item);
    }
    case TVM_GETISEARCHSTRING:
        if (lParam) memcpy(reinterpret_cast<char*>(lParam), s.search.c_str(), s.search.size() + 1);
        return LRESULT(s.search.size());
    case TVM_SETINSERTMARK: {
        TreeItem* item = findItem(s, reinterpret_cast<HTREEITEM>(lParam));
        if (lParam && !item) return FALSE;
        invalidateInsertMark(tree, s);
        s.insertMark = item;
        s.insertAfter = wParam != 0;
        invalidateInsertMark(tree, s);
        return TRUE;
    }
    case TVM_SETITEMHEIGHT: {
        int old = s.itemHeight;
        s.fixedHeight = int(wParam) > 0;
        if (s.fixedHeight) s.itemHeight = std::min(int(wParam), 32767);
        updateMetrics(tree, s);
        shapeChanged(tree, s);
        return old;
    }
    case TVM_GETITEMHEIGHT: return s.itemHeight;
    case TVM_SETBKCOLOR: InvalidateRect(tree, nullptr, TRUE); return LRESULT(swapColour(s.background, lParam));
    case TVM_GETBKCOLOR: return LRESULT(s.background);
    case TVM_SETTEXTCOLOR: InvalidateRect(tree, nullptr, TRUE); return LRESULT(swapColour(s.textColour, lParam));
    case TVM_GETTEXTCOLOR: return LRESULT(s.textColour);
    case TVM_SETINSERTMARKCOLOR: return LRESULT(swapColour(s.insertMarkColour, lParam));
    case TVM_GETINSERTMARKCOLOR: return LRESULT(s.insertMarkColour);
    case TVM_SETLINECOLOR: InvalidateRect(tree, nullptr, TRUE); return LRESULT(swapColour(s.lineColour, lParam));
    case TVM_GETLINECOLOR: return LRESULT(s.lineColour);
    case TVM_GETITEMSTATE: {
        TreeItem* item = findItem(s, reinterpret_cast<HTREEITEM>(wParam));
        return item ? LRESULT(item->state & UINT(lParam)) : 0;
    }
    }
    return 0;
}

LRESULT CALLBACK treeViewProc(HWND tree, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* state = new TreeViewState;
        state->root.state = TVIS_EXPANDED;
        state->root.level = -1;
        user32::attachControlState(tree, state);
    }
    TreeViewState* sp = treeState(tree);
    if (!sp) return DefWindowProc(tree, message, wParam, lParam);
    TreeViewState& s = *sp;
    LRESULT result = 0;
    if (user32::handleFontMessage(tree, s, message, wParam, lParam, result)) {
        if (message == WM_SETFONT) {
            updateMetrics(tree, s);
            shapeChanged(tree, s);
        }
        return result;
    }
    if (message >= TV_FIRST && message < TV_FIRST + 0x100) return treeMessage(tree, s, message, wParam, lParam);
    switch (message) {
    case WM_CREATE:
        if (treeStyle(tree) & TVS_CHECKBOXES) s.stateImages = s.checkBoxes = createCheckBoxImages();
        updateMetrics(tree, s);
        updateScrollBars(tree, s);
        return 0;
    case WM_DESTROY:
        endLabelEdit(tree, s, true);
        deleteItem(tree, s, nullptr);
        if (s.checkBoxes) ImageList_Destroy(s.checkBoxes);
        s.checkBoxes = nullptr;
        return 0;
    case WM_NCDESTROY: user32::dropControlState(tree); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_PAINT:
    case WM_PRINTCLIENT:
        syncScrollBars(tree, s);
        paintMessage(tree, wParam, [&](HDC dc) { paintTree(tree, s, dc); });
        return 0;
    case WM_SETREDRAW:
        s.redraw = wParam != 0;
        if (s.redraw) {
            updateScrollBars(tree, s);
            InvalidateRect(tree, nullptr, TRUE);
        }
        return 0;
    case WM_SIZE:
    case WM_STYLECHANGED: shapeChanged(tree, s); return DefWindowProc(tree, message, wParam, lParam);
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_ENABLE: InvalidateRect(tree, nullptr, TRUE); return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        if (s.caret) invalidateItem(tree, s, s.caret);
        notifyCode(tree, message == WM_SETFOCUS ? NM_SETFOCUS : NM_KILLFOCUS);
        return 0;
    case WM_TIMER:
        if (wParam == kEditTimer) {
            KillTimer(tree, kEditTimer);
            TreeItem* item = s.editPending;
            s.editPending = nullptr;
            if (item && item == s.caret) beginLabelEdit(tree, s, item);
            return 0;
        }
        break;
    }
    if (treeInput(tree, s, message, wParam, lParam, result)) return result;
    return DefWindowProc(tree, message, wParam, lParam);
}

bool registerTreeView() { return registerControlClass(WC_TREEVIEW, treeViewProc); }

const ControlClass treeViewClass(registerTreeView);

} // namespace
} // namespace comctl
