// The "SysListView32" class: its window procedure, the LVM_ messages, the header child
// it makes at creation, its colours and image lists (destroyed with the control unless
// LVS_SHAREIMAGELISTS, as documented).
#include "listview.h"

#include <algorithm>
#include <cstring>

#include "control_classes.h"
#include "register_control.h"

namespace comctl {

ListViewState* listState(HWND list) { return user32::controlState<ListViewState>(list); }
LONG listViewStyle(HWND list) { return GetWindowLong(list, GWL_STYLE); }
UINT viewOf(HWND list) { return UINT(listViewStyle(list) & LVS_TYPEMASK); }

namespace {

HIMAGELIST* imageSlot(ListViewState& s, WPARAM which) {
    switch (which) {
    case LVSIL_NORMAL: return &s.normalImages;
    case LVSIL_SMALL: return &s.smallImages;
    case LVSIL_STATE: return &s.stateImages;
    }
    return nullptr;
}

LRESULT setColour(HWND list, COLORREF& slot, LPARAM value) {
    slot = COLORREF(value);
    InvalidateRect(list, nullptr, TRUE);
    return TRUE;
}

LRESULT itemTextMessage(HWND list, ListViewState& s, int index, LVITEM* fields, bool set) {
    if (!fields) return set ? FALSE : 0;
    LVITEM copy = *fields;
    copy.iItem = index;
    copy.mask = LVIF_TEXT;
    if (set) return setListItem(list, s, &copy);
    if (!validItem(s, index)) return 0;
    getListItem(list, s, &copy);
    return copy.pszText && copy.cchTextMax > 0 ? LRESULT(strlen(copy.pszText)) : 0;
}

LRESULT listMessage(HWND list, ListViewState& s, UINT message, WPARAM wParam, LPARAM lParam) {
    int index = int(wParam);
    switch (message) {
    case LVM_GETBKCOLOR: return LRESULT(s.background);
    case LVM_SETBKCOLOR: return setColour(list, s.background, lParam);
    case LVM_GETTEXTCOLOR: return LRESULT(s.textColour);
    case LVM_SETTEXTCOLOR: return setColour(list, s.textColour, lParam);
    case LVM_GETTEXTBKCOLOR: return LRESULT(s.textBackground);
    case LVM_SETTEXTBKCOLOR: return setColour(list, s.textBackground, lParam);
    case LVM_GETIMAGELIST: {
        HIMAGELIST* slot = imageSlot(s, wParam);
        return reinterpret_cast<LRESULT>(slot ? *slot : nullptr);
    }
    case LVM_SETIMAGELIST: {
        HIMAGELIST* slot = imageSlot(s, wParam);
        if (!slot) return 0;
        HIMAGELIST old = *slot;
        *slot = reinterpret_cast<HIMAGELIST>(lParam);
        updateListMetrics(list, s);
        listChanged(list, s);
        return reinterpret_cast<LRESULT>(old);
    }
    case LVM_GETITEMCOUNT: return LRESULT(s.items.size());
    case LVM_GETITEM: return getListItem(list, s, reinterpret_cast<LVITEM*>(lParam));
    case LVM_SETITEM: return setListItem(list, s, reinterpret_cast<const LVITEM*>(lParam));
    case LVM_INSERTITEM: return insertListItem(list, s, reinterpret_cast<const LVITEM*>(lParam));
    case LVM_DELETEITEM: return deleteListItem(list, s, index);
    case LVM_DELETEALLITEMS: return deleteAllListItems(list, s);
    case LVM_GETCALLBACKMASK: return LRESULT(s.callbackMask);
    case LVM_SETCALLBACKMASK: s.callbackMask = UINT(wParam); return TRUE;
    case LVM_GETNEXTITEM: return nextListItem(list, s, index, UINT(LOWORD(lParam)));
    case LVM_FINDITEM: return findListItem(list, s, index, reinterpret_cast<const LVFINDINFO*>(lParam));
    case LVM_GETITEMRECT: {
        auto* rect = reinterpret_cast<RECT*>(lParam);
        if (!rect || !validItem(s, index)) return FALSE;
        *rect = listItemRect(list, s, index, rect->left);
        return TRUE;
    }
    case LVM_GETSUBITEMRECT: {
        auto* rect = reinterpret_cast<RECT*>(lParam);
        if (!rect || !validItem(s, index) || rect->top < 0 || rect->top >= std::max<int>(1, int(s.columns.size())))
            return FALSE;
        *rect = rect->top == 0 ? listItemRect(list, s, index, rect->left) : subItemRect(list, s, index, rect->top);
        return TRUE;
    }
    case LVM_GETITEMPOSITION: {
        auto* point = reinterpret_cast<POINT*>(lParam);
        if (!point || !validItem(s, index)) return FALSE;
        RECT r = listItemRect(list, s, index, LVIR_BOUNDS);
        *point = POINT{r.left, r.top};
        return TRUE;
    }
    case LVM_GETSTRINGWIDTH: {
        auto* text = reinterpret_cast<LPCSTR>(lParam);
        if (!text) return 0;
        HDC dc = GetDC(list);
        HGDIOBJ old = SelectObject(dc, controlFont(s.font));
        SIZE size{};
        GetTextExtentPoint32(dc, text, int(strlen(text)), &size);
        SelectObject(dc, old);
        ReleaseDC(list, dc);
        return size.cx;
    }
    case LVM_HITTEST:
    case LVM_SUBITEMHITTEST: {
        auto* info = reinterpret_cast<LVHITTESTINFO*>(lParam);
        if (!info) return -1;
        int subItem = 0;
        info->iItem = listHitTest(list, s, info->pt, info->flags, message == LVM_SUBITEMHITTEST ? &subItem : nullptr);
        if (message == LVM_SUBITEMHITTEST) info->iSubItem = subItem;
        return info->iItem;
    }
    case LVM_ENSUREVISIBLE: return ensureListVisible(list, s, index, lParam != 0);
    case LVM_SCROLL: scrollList(list, s, int(wParam), int(lParam)); return TRUE;
    case LVM_REDRAWITEMS:
        for (int i = std::max(0, index); i <= int(lParam) && i < int(s.items.size()); ++i) invalidateListItem(list, s, i);
        return TRUE;
    case LVM_ARRANGE: listChanged(list, s); return TRUE;
    case LVM_UPDATE: invalidateListItem(list, s, index); return validItem(s, index);
    case LVM_EDITLABEL:
        if (index < 0) {
            endListEdit(list, s, true);
            return 0;
        }
        return reinterpret_cast<LRESULT>(beginListEdit(list, s, index));
    case LVM_GETEDITCONTROL: return reinterpret_cast<LRESULT>(s.edit);
    case LVM_GETCOLUMN: return getColumn(s, index, reinterpret_cast<LVCOLUMN*>(lParam));
    case LVM_SETCOLUMN: return setColumn(list, s, index, reinterpret_cast<const LVCOLUMN*>(lParam));
    case LVM_INSERTCOLUMN: return insertColumn(list, s, index, reinterpret_cast<const LVCOLUMN*>(lParam));
    case LVM_DELETECOLUMN: return deleteColumn(list, s, index);
    case LVM_GETCOLUMNWIDTH:
        if (viewOf(list) == LVS_LIST) return gridCell(list, s).cx;
        return index >= 0 && index < int(s.columns.size()) ? s.columns[size_t(index)].width : 0;
    case LVM_SETCOLUMNWIDTH: return setColumnWidth(list, s, index, short(LOWORD(lParam)));
    case LVM_GETHEADER: return reinterpret_cast<LRESULT>(s.header);
    case LVM_CREATEDRAGIMAGE:
        return reinterpret_cast<LRESULT>(createListDragImage(list, s, index, reinterpret_cast<POINT*>(lParam)));
    case LVM_GETVIEWRECT: {
        auto* rect = reinterpret_cast<RECT*>(lParam);
        if (!rect) return FALSE;
        *rect = RECT{0, 0, 0, 0};
        for (int i = 0; i < int(s.items.size()); ++i) {
            RECT r = listItemRect(list, s, i, LVIR_BOUNDS);
            UnionRect(rect, rect, &r);
        }
        return TRUE;
    }
    case LVM_GETTOPINDEX: {
        syncList(list, s);
        if (viewOf(list) == LVS_REPORT) return s.items.empty() ? 0 : s.topRow;
        if (viewOf(list) == LVS_LIST) return s.scrollX / std::max(1, int(gridCell(list, s).cx)) * gridSpan(list, s);
        return 0;
    }
    case LVM_GETCOUNTPERPAGE:
        syncList(list, s);
        if (viewOf(list) == LVS_REPORT) return rowsPerPage(list, s);
        if (viewOf(list) == LVS_LIST) {
            RECT area = listClientArea(list, s);
            return gridSpan(list, s) * std::max(1, int(area.right) / std::max(1, int(gridCell(list, s).cx)));
        }
        return LRESULT(s.items.size());
    case LVM_GETORIGIN: {
        auto* point = reinterpret_cast<POINT*>(lParam);
        if (!point) return FALSE;
        *point = POINT{s.scrollX, s.scrollY};
        return viewOf(list) == LVS_ICON || viewOf(list) == LVS_SMALLICON;
    }
    case LVM_SETITEMSTATE: {
        auto* fields = reinterpret_cast<const LVITEM*>(lParam);
        return fields && setItemState(list, s, index, fields->state, fields->stateMask);
    }
    case LVM_GETITEMSTATE: return listItemState(list, s, index, UINT(lParam));
    case LVM_GETITEMTEXT: return itemTextMessage(list, s, index, reinterpret_cast<LVITEM*>(lParam), false);
    case LVM_SETITEMTEXT: return itemTextMessage(list, s, index, reinterpret_cast<LVITEM*>(lParam), true);
    case LVM_SETITEMCOUNT: s.items.reserve(std::min<size_t>(size_t(std::max(0, index)), 1 << 20)); return TRUE;
    case LVM_SORTITEMS: return sortListItems(list, s, reinterpret_cast<PFNLVCOMPARE>(lParam), LPARAM(wParam));
    case LVM_GETSELECTEDCOUNT:
        return LRESULT(std::count_if(s.items.begin(), s.items.end(), [](const ListItem& i) { return i.state & LVIS_SELECTED; }));
    case LVM_GETITEMSPACING: {
        SIZE cell = wParam ? gridCell(list, s) : SIZE{GetSystemMetrics(SM_CXICONSPACING), GetSystemMetrics(SM_CYICONSPACING)};
        return MAKELONG(cell.cx, cell.cy);
    }
    case LVM_GETISEARCHSTRING:
        if (lParam) memcpy(reinterpret_cast<char*>(lParam), s.search.c_str(), s.search.size() + 1);
        return LRESULT(s.search.size());
    case LVM_GETSELECTIONMARK: return s.mark;
    case LVM_SETSELECTIONMARK: {
        int old = s.mark;
        s.mark = int(lParam) >= -1 && int(lParam) < int(s.items.size()) ? int(lParam) : s.mark;
        return old;
    }
    }
    return 0;
}

void createHeader(HWND list, ListViewState& s) {
    DWORD style = WS_CHILD | HDS_HORZ | ((listViewStyle(list) & LVS_NOSORTHEADER) ? 0 : HDS_BUTTONS);
    s.header = CreateWindowEx(0, WC_HEADER, "", style, 0, 0, 0, 0, list, nullptr, nullptr, nullptr);
    if (s.header && s.font) SendMessage(s.header, WM_SETFONT, reinterpret_cast<WPARAM>(s.font), FALSE);
}

LRESULT CALLBACK listViewProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* state = new ListViewState;
        state->background = GetSysColor(COLOR_WINDOW);
        state->textColour = GetSysColor(COLOR_WINDOWTEXT);
        state->textBackground = GetSysColor(COLOR_WINDOW);
        user32::attachControlState(list, state);
    }
    ListViewState* sp = listState(list);
    if (!sp) return DefWindowProc(list, message, wParam, lParam);
    ListViewState& s = *sp;
    LRESULT result = 0;
    if (user32::handleFontMessage(list, s, message, wParam, lParam, result)) {
        if (message == WM_SETFONT) {
            if (s.header) SendMessage(s.header, WM_SETFONT, wParam, lParam);
            updateListMetrics(list, s);
            listChanged(list, s);
        }
        return result;
    }
    if (message >= LVM_FIRST && message < LVM_FIRST + 0x100) return listMessage(list, s, message, wParam, lParam);
    switch (message) {
    case WM_CREATE:
        createHeader(list, s);
        updateListMetrics(list, s);
        listChanged(list, s);
        return 0;
    case WM_DESTROY:
        endListEdit(list, s, true);
        deleteAllListItems(list, s);
        if (!(listViewStyle(list) & LVS_SHAREIMAGELISTS))
            for (HIMAGELIST images : {s.normalImages, s.smallImages, s.stateImages})
                if (images) ImageList_Destroy(images);
        s.normalImages = s.smallImages = s.stateImages = nullptr;
        return 0;
    case WM_NCDESTROY: user32::dropControlState(list); return 0;
    case WM_NOTIFY: {
        auto* record = reinterpret_cast<NMHDR*>(lParam);
        if (record && s.header && record->hwndFrom == s.header) return headerNotification(list, s, record);
        return 0;
    }
    case WM_ERASEBKGND: return 1;
    case WM_PAINT:
    case WM_PRINTCLIENT:
        syncList(list, s);
        paintMessage(list, wParam, [&](HDC dc) { paintList(list, s, dc); });
        return 0;
    case WM_SETREDRAW:
        s.redraw = wParam != 0;
        if (s.redraw) listChanged(list, s);
        return 0;
    case WM_SIZE:
    case WM_STYLECHANGED: listChanged(list, s); return DefWindowProc(list, message, wParam, lParam);
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_ENABLE: InvalidateRect(list, nullptr, TRUE); return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        InvalidateRect(list, nullptr, TRUE);
        notifyCode(list, message == WM_SETFOCUS ? NM_SETFOCUS : NM_KILLFOCUS);
        return 0;
    case WM_TIMER:
        if (wParam == kListEditTimer) {
            KillTimer(list, kListEditTimer);
            int index = s.editPending;
            s.editPending = -1;
            if (validItem(s, index) && index == s.focused) beginListEdit(list, s, index);
            return 0;
        }
        break;
    }
    if (listInput(list, s, message, wParam, lParam, result)) return result;
    return DefWindowProc(list, message, wParam, lParam);
}

bool registerListView() { return registerControlClass(WC_LISTVIEW, listViewProc); }

const ControlClass listViewClass(registerListView);

} // namespace
} // namespace comctl
