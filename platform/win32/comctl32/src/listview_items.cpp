// The list view's items: insertion (in place or sorted by LVS_SORT*), deletion with
// LVN_DELETEITEM / LVN_DELETEALLITEMS, fields and sub-item texts by mask (callbacks
// through LVN_GETDISPINFO), state changes with LVN_ITEMCHANGING (which may refuse) and
// LVN_ITEMCHANGED, one focused item, single selection, LVM_GETNEXTITEM, LVM_FINDITEM
// and sorting by the caller's comparison.
#include "listview.h"
#include "item_views_shared.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <strings.h>

namespace comctl {
namespace {

constexpr int kTextMax = 260;

NMLVDISPINFO askListParent(HWND list, ListViewState& s, int index, int subItem, UINT mask, char* buffer) {
    NMLVDISPINFO record{};
    record.item.mask = mask;
    record.item.iItem = index;
    record.item.iSubItem = subItem;
    record.item.pszText = buffer;
    record.item.cchTextMax = buffer ? kTextMax : 0;
    record.item.lParam = s.items[size_t(index)].lParam;
    record.item.state = s.items[size_t(index)].state;
    record.item.stateMask = mask & LVIF_STATE ? s.callbackMask : 0;
    record.item.iImage = s.items[size_t(index)].image;
    notifyParent(list, LVN_GETDISPINFO, &record.hdr);
    return record;
}

NMLISTVIEW changeRecord(const ListItem& item, int index, UINT changed, UINT oldState, UINT newState) {
    NMLISTVIEW record{};
    record.iItem = index;
    record.uChanged = changed;
    record.uOldState = oldState;
    record.uNewState = newState;
    record.lParam = item.lParam;
    return record;
}

int sortedPosition(HWND list, ListViewState& s, const std::string& text) {
    bool descending = (listViewStyle(list) & LVS_SORTDESCENDING) != 0;
    int lo = 0, hi = int(s.items.size());
    while (lo < hi) {
        int mid = (lo + hi) / 2;
        int order = lstrcmpi(text.c_str(), listItemText(list, s, mid, 0).c_str());
        if (descending ? order > 0 : order < 0) hi = mid;
        else lo = mid + 1;
    }
    return lo;
}

// Index bookkeeping when an item comes in at `index` (+1) or goes from there (-1).
void shiftIndexes(ListViewState& s, int index, int by) {
    for (int* slot : {&s.focused, &s.mark, &s.editing, &s.editPending, &s.pressed}) {
        if (*slot < 0) continue;
        if (by < 0 && *slot == index) *slot = -1;
        else if (*slot >= index) *slot += by;
    }
}

void announceDelete(HWND list, ListViewState& s, int index) {
    NMLISTVIEW record = changeRecord(s.items[size_t(index)], index, 0, 0, 0);
    notifyParent(list, LVN_DELETEITEM, &record.hdr);
}

} // namespace

bool validItem(const ListViewState& s, int index) { return index >= 0 && index < int(s.items.size()); }

std::string listItemText(HWND list, ListViewState& s, int index, int subItem) {
    if (!validItem(s, index) || subItem < 0) return std::string();
    ListItem& item = s.items[size_t(index)];
    bool callback = subItem == 0 ? item.textCallback
                                 : size_t(subItem) <= item.subItems.size() && item.subItems[size_t(subItem - 1)].callback;
    if (!callback) return subItem == 0 ? item.text
                                       : size_t(subItem) <= item.subItems.size() ? item.subItems[size_t(subItem - 1)].text
                                                                                 : std::string();
    char buffer[kTextMax] = {};
    NMLVDISPINFO record = askListParent(list, s, index, subItem, LVIF_TEXT, buffer);
    std::string text;
    if (record.item.pszText && record.item.pszText != LPSTR_TEXTCALLBACK)
        text.assign(record.item.pszText, strnlen(record.item.pszText, record.item.pszText == buffer ? kTextMax - 1 : 4096));
    if ((record.item.mask & LVIF_DI_SETITEM) && validItem(s, index)) {
        ListItem& again = s.items[size_t(index)];
        if (subItem == 0) {
            again.text = text;
            again.textCallback = false;
        } else if (size_t(subItem) <= again.subItems.size()) {
            again.subItems[size_t(subItem - 1)] = SubItem{text, false};
        }
    }
    return text;
}

int listItemImage(HWND list, ListViewState& s, int index) {
    if (!validItem(s, index)) return -1;
    if (s.items[size_t(index)].image != I_IMAGECALLBACK) return s.items[size_t(index)].image;
    NMLVDISPINFO record = askListParent(list, s, index, 0, LVIF_IMAGE, nullptr);
    if ((record.item.mask & LVIF_DI_SETITEM) && validItem(s, index)) s.items[size_t(index)].image = record.item.iImage;
    return record.item.iImage;
}

UINT listItemState(HWND list, ListViewState& s, int index, UINT mask) {
    if (!validItem(s, index)) return 0;
    UINT state = s.items[size_t(index)].state & mask;
    if (s.callbackMask & mask) {
        NMLVDISPINFO record = askListParent(list, s, index, 0, LVIF_STATE, nullptr);
        state = (state & ~s.callbackMask) | (record.item.state & s.callbackMask & mask);
    }
    return state;
}

int insertListItem(HWND list, ListViewState& s, const LVITEM* fields) {
    if (!fields || fields->iSubItem != 0 || s.items.size() >= 0x7FFFFFF) return -1;
    ListItem item;
    if (fields->mask & LVIF_TEXT) {
        item.textCallback = fields->pszText == LPSTR_TEXTCALLBACK;
        if (!item.textCallback && fields->pszText) item.text = fields->pszText;
    }
    if (fields->mask & LVIF_IMAGE) item.image = fields->iImage;
    if (fields->mask & LVIF_PARAM) item.lParam = fields->lParam;
    if (fields->mask & LVIF_INDENT) item.indent = std::max(0, fields->iIndent);
    UINT state = (fields->mask & LVIF_STATE) ? fields->state & fields->stateMask : 0;
    int index = std::clamp(fields->iItem, 0, int(s.items.size()));
    if ((listViewStyle(list) & (LVS_SORTASCENDING | LVS_SORTDESCENDING)) && !item.textCallback)
        index = sortedPosition(list, s, item.text);
    s.items.insert(s.items.begin() + index, item);
    shiftIndexes(s, index, +1);
    NMLISTVIEW record = changeRecord(item, index, 0, 0, 0);
    notifyParent(list, LVN_INSERTITEM, &record.hdr);
    listChanged(list, s);
    // A state given at insertion is set as a change, so focus and single selection hold.
    if (state && validItem(s, index)) setItemState(list, s, index, state, state);
    return index;
}

bool deleteListItem(HWND list, ListViewState& s, int index) {
    if (!validItem(s, index)) return false;
    if (s.editing == index) endListEdit(list, s, true);
    announceDelete(list, s, index);
    if (!validItem(s, index)) return false;
    s.items.erase(s.items.begin() + index);
    shiftIndexes(s, index, -1);
    listChanged(list, s);
    return true;
}

bool deleteAllListItems(HWND list, ListViewState& s) {
    endListEdit(list, s, true);
    NMLISTVIEW record{};
    record.iItem = -1;
    bool quietly = notifyParent(list, LVN_DELETEALLITEMS, &record.hdr) != 0;
    if (!quietly)
        for (int i = 0; i < int(s.items.size()); ++i) announceDelete(list, s, i);
    s.items.clear();
    s.focused = s.mark = s.editPending = s.pressed = -1;
    s.topRow = s.scrollX = s.scrollY = 0;
    listChanged(list, s);
    return true;
}

bool getListItem(HWND list, ListViewState& s, LVITEM* fields) {
    if (!fields || !validItem(s, fields->iItem) || fields->iSubItem < 0) return false;
    int index = fields->iItem;
    if (fields->mask & LVIF_TEXT) copyText(listItemText(list, s, index, fields->iSubItem), fields->pszText, fields->cchTextMax);
    if (fields->iSubItem != 0) return true;
    if (fields->mask & LVIF_IMAGE) fields->iImage = listItemImage(list, s, index);
    if (fields->mask & LVIF_PARAM) fields->lParam = s.items[size_t(index)].lParam;
    if (fields->mask & LVIF_STATE) fields->state = listItemState(list, s, index, fields->stateMask);
    if (fields->mask & LVIF_INDENT) fields->iIndent = s.items[size_t(index)].indent;
    return true;
}

bool setListItem(HWND list, ListViewState& s, const LVITEM* fields) {
    if (!fields || !validItem(s, fields->iItem) || fields->iSubItem < 0) return false;
    int index = fields->iItem;
    if (fields->iSubItem > 0) {
        if (!(fields->mask & LVIF_TEXT)) return true;
        if (fields->iSubItem > 255) return false;
        ListItem& item = s.items[size_t(index)];
        if (item.subItems.size() < size_t(fields->iSubItem)) item.subItems.resize(size_t(fields->iSubItem));
        bool callback = fields->pszText == LPSTR_TEXTCALLBACK;
        item.subItems[size_t(fields->iSubItem - 1)] =
            SubItem{callback || !fields->pszText ? std::string() : std::string(fields->pszText), callback};
        invalidateListItem(list, s, index);
        return true;
    }
    UINT changed = fields->mask & (LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM | LVIF_INDENT);
    if (changed) {
        NMLISTVIEW record = changeRecord(s.items[size_t(index)], index, changed, 0, 0);
        if (notifyParent(list, LVN_ITEMCHANGING, &record.hdr) || !validItem(s, index)) return false;
        ListItem& item = s.items[size_t(index)];
        if (changed & LVIF_TEXT) {
            item.textCallback = fields->pszText == LPSTR_TEXTCALLBACK;
            item.text = item.textCallback || !fields->pszText ? std::string() : std::string(fields->pszText);
        }
        if (changed & LVIF_IMAGE) item.image = fields->iImage;
        if (changed & LVIF_PARAM) item.lParam = fields->lParam;
        if (changed & LVIF_INDENT) item.indent = std::max(0, fields->iIndent);
        record.lParam = item.lParam;
        notifyParent(list, LVN_ITEMCHANGED, &record.hdr);
        invalidateListItem(list, s, index);
    }
    if (fields->mask & LVIF_STATE) return setItemState(list, s, index, fields->state, fields->stateMask);
    return true;
}

bool setItemState(HWND list, ListViewState& s, int index, UINT state, UINT mask) {
    if (index == -1) {
        bool all = true;
        for (int i = 0; i < int(s.items.size()); ++i) all = setItemState(list, s, i, state, mask) && all;
        return all;
    }
    if (!validItem(s, index)) return false;
    // One focused item; one selected item in a single-selection list: the others first.
    if ((mask & state & LVIS_FOCUSED) && s.focused >= 0 && s.focused != index)
        setItemState(list, s, s.focused, 0, LVIS_FOCUSED);
    if ((mask & state & LVIS_SELECTED) && (listViewStyle(list) & LVS_SINGLESEL))
        for (int i = 0; i < int(s.items.size()); ++i)
            if (i != index && (s.items[size_t(i)].state & LVIS_SELECTED)) setItemState(list, s, i, 0, LVIS_SELECTED);
    if (!validItem(s, index)) return false;
    UINT old = s.items[size_t(index)].state;
    UINT wanted = (old & ~mask) | (state & mask);
    if (wanted == old) return true;
    NMLISTVIEW record = changeRecord(s.items[size_t(index)], index, LVIF_STATE, old, wanted);
    if (notifyParent(list, LVN_ITEMCHANGING, &record.hdr) || !validItem(s, index)) return false;
    s.items[size_t(index)].state = wanted;
    if (wanted & LVIS_FOCUSED) s.focused = index;
    else if (s.focused == index) s.focused = -1;
    invalidateListItem(list, s, index);
    notifyParent(list, LVN_ITEMCHANGED, &record.hdr);
    return true;
}

void selectOnly(HWND list, ListViewState& s, int index) {
    for (int i = 0; i < int(s.items.size()); ++i)
        if (i != index && (s.items[size_t(i)].state & LVIS_SELECTED)) setItemState(list, s, i, 0, LVIS_SELECTED);
    if (validItem(s, index)) {
        setItemState(list, s, index, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        s.mark = index;
    }
}

int nextListItem(HWND list, ListViewState& s, int start, UINT flags) {
    UINT wanted = flags & (LVNI_FOCUSED | LVNI_SELECTED | LVNI_CUT | LVNI_DROPHILITED);
    UINT direction = flags & (LVNI_ABOVE | LVNI_BELOW | LVNI_TOLEFT | LVNI_TORIGHT);
    int count = int(s.items.size());
    auto matches = [&](int i) { return (listItemState(list, s, i, wanted) & wanted) == wanted; };
    if (!direction) {
        for (int i = std::max(0, start + 1); i < count; ++i)
            if (matches(i)) return i;
        return -1;
    }
    if (!validItem(s, start)) return -1;
    UINT view = viewOf(list);
    int span = view == LVS_REPORT ? 1 : gridSpan(list, s);
    int step = 0;
    if (view == LVS_REPORT) step = direction & LVNI_ABOVE ? -1 : direction & LVNI_BELOW ? 1 : 0;
    else if (view == LVS_LIST)
        step = direction & LVNI_ABOVE ? -1 : direction & LVNI_BELOW ? 1 : direction & LVNI_TOLEFT ? -span : span;
    else step = direction & LVNI_ABOVE ? -span : direction & LVNI_BELOW ? span : direction & LVNI_TOLEFT ? -1 : 1;
    if (step == 0) return -1;
    for (int i = start + step; i >= 0 && i < count; i += step)
        if (matches(i)) return i;
    return -1;
}

int findListItem(HWND list, ListViewState& s, int start, const LVFINDINFO* find) {
    if (!find) return -1;
    int count = int(s.items.size());
    int first = start < 0 ? 0 : start + 1;
    int steps = (find->flags & LVFI_WRAP) ? count : count - first;
    for (int k = 0; k < steps; ++k) {
        int i = (first + k) % std::max(1, count);
        if (!validItem(s, i)) break;
        if (find->flags & LVFI_PARAM) {
            if (s.items[size_t(i)].lParam == find->lParam) return i;
            continue;
        }
        if (!(find->flags & (LVFI_STRING | LVFI_PARTIAL)) || !find->psz) return -1;
        std::string text = listItemText(list, s, i, 0);
        bool found = (find->flags & LVFI_PARTIAL) ? strncasecmp(text.c_str(), find->psz, strlen(find->psz)) == 0
                                                  : lstrcmpi(text.c_str(), find->psz) == 0;
        if (found) return i;
    }
    return -1;
}

bool sortListItems(HWND list, ListViewState& s, PFNLVCOMPARE compare, LPARAM sortData) {
    if (!compare) return false;
    endListEdit(list, s, true);
    std::vector<int> order(s.items.size());
    std::iota(order.begin(), order.end(), 0);
    // The caller's function sees a copy of the data, so that it may look at the list.
    std::vector<LPARAM> data;
    for (const ListItem& item : s.items) data.push_back(item.lParam);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return compare(data[size_t(a)], data[size_t(b)], sortData) < 0; });
    if (order.size() != s.items.size()) return false; // the comparison changed the list
    std::vector<ListItem> sorted;
    sorted.reserve(s.items.size());
    std::vector<int> newIndex(s.items.size());
    for (size_t i = 0; i < order.size(); ++i) {
        sorted.push_back(std::move(s.items[size_t(order[i])]));
        newIndex[size_t(order[i])] = int(i);
    }
    s.items.swap(sorted);
    for (int* slot : {&s.focused, &s.mark})
        if (*slot >= 0 && *slot < int(newIndex.size())) *slot = newIndex[size_t(*slot)];
    listChanged(list, s);
    return true;
}

} // namespace comctl
