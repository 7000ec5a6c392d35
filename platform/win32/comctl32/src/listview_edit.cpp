// In-place label editing of the list view: the edit is made over the item's label
// before LVN_BEGINLABELEDIT, so that the parent can limit it (LVM_GETEDITCONTROL), and
// LVN_ENDLABELEDIT decides whether the item takes the new text. Also the drag image.
#include "listview.h"

#include <algorithm>

#include "label_edit.h"

namespace comctl {
namespace {

void listLabelEditEnded(HWND list, bool cancelled) {
    if (ListViewState* s = listState(list)) endListEdit(list, *s, cancelled);
}

NMLVDISPINFO describeListItemForEdit(ListViewState& s, int index, char* text) {
    NMLVDISPINFO record{};
    record.item.mask = LVIF_TEXT | LVIF_PARAM | LVIF_STATE;
    record.item.iItem = index;
    record.item.state = s.items[size_t(index)].state;
    record.item.lParam = s.items[size_t(index)].lParam;
    record.item.pszText = text;
    record.item.cchTextMax = 260;
    return record;
}

} // namespace

HWND beginListEdit(HWND list, ListViewState& s, int index) {
    if (!validItem(s, index)) return nullptr;
    if (s.edit) endListEdit(list, s, false);
    ensureListVisible(list, s, index, false);
    std::string text = listItemText(list, s, index, 0);
    RECT label = listItemRect(list, s, index, LVIR_LABEL);
    RECT client;
    GetClientRect(list, &client);
    int width = std::max<int>(label.right - label.left, 64);
    if (viewOf(list) == LVS_ICON) label.bottom = label.top + s.rowHeight;
    RECT where{label.left, label.top, std::min<LONG>(label.left + width, client.right), label.bottom};
    HWND edit = createLabelEdit(list, where, text, controlFont(s.font), listLabelEditEnded);
    if (!edit) return nullptr;
    s.edit = edit;
    s.editing = index;
    std::string offered = text.substr(0, 259);
    NMLVDISPINFO record = describeListItemForEdit(s, index, offered.data());
    if (notifyParent(list, LVN_BEGINLABELEDIT, &record.hdr) || s.edit != edit || !validItem(s, s.editing)) {
        if (s.edit == edit) {
            s.edit = nullptr;
            s.editing = -1;
            DestroyWindow(edit);
        }
        return nullptr;
    }
    showLabelEdit(edit);
    return edit;
}

bool endListEdit(HWND list, ListViewState& s, bool cancel) {
    if (!s.edit) return false;
    HWND edit = s.edit;
    int index = s.editing;
    s.edit = nullptr; // the loss of focus below must not end the edit twice
    s.editing = -1;
    std::string text = labelEditText(edit);
    if (validItem(s, index)) {
        NMLVDISPINFO record = describeListItemForEdit(s, index, cancel ? nullptr : text.data());
        LRESULT accepted = notifyParent(list, LVN_ENDLABELEDIT, &record.hdr);
        if (!cancel && accepted && validItem(s, index)) {
            if (s.items[size_t(index)].textCallback) {
                record.item.pszText = text.data();
                notifyParent(list, LVN_SETDISPINFO, &record.hdr);
            } else {
                s.items[size_t(index)].text = text;
            }
            listChanged(list, s);
        }
    }
    if (GetFocus() == edit) SetFocus(list);
    DestroyWindow(edit);
    return true;
}

HIMAGELIST createListDragImage(HWND list, ListViewState& s, int index, POINT* upperLeft) {
    if (!validItem(s, index)) return nullptr;
    RECT icon = listItemRect(list, s, index, LVIR_ICON);
    if (upperLeft) *upperLeft = POINT{icon.left, icon.top};
    HIMAGELIST images = viewOf(list) == LVS_ICON ? s.normalImages : s.smallImages;
    int image = images ? listItemImage(list, s, index) : -1;
    int height = std::max<int>(s.rowHeight, icon.bottom - icon.top);
    return labelDragImage(images, image, listItemText(list, s, index, 0), controlFont(s.font), height);
}

} // namespace comctl
