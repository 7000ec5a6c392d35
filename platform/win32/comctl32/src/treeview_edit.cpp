// In-place label editing of the tree view: the edit is made over the item's label before
// TVN_BEGINLABELEDIT, so that the parent can limit it (TVM_GETEDITCONTROL), and
// TVN_ENDLABELEDIT decides whether the item takes the new text.
#include "treeview.h"

#include <algorithm>

#include "label_edit.h"

namespace comctl {
namespace {

constexpr int kMaxLabel = 260;

void treeLabelEditEnded(HWND tree, bool cancelled) {
    if (TreeViewState* s = treeState(tree)) endLabelEdit(tree, *s, cancelled);
}

NMTVDISPINFO describeTreeItemForEdit(TreeItem& item, char* text) {
    NMTVDISPINFO record{};
    record.item.mask = TVIF_HANDLE | TVIF_STATE | TVIF_PARAM | TVIF_TEXT;
    record.item.hItem = item.handle();
    record.item.state = item.state;
    record.item.lParam = item.lParam;
    record.item.pszText = text;
    record.item.cchTextMax = kMaxLabel;
    return record;
}

} // namespace

HWND beginLabelEdit(HWND tree, TreeViewState& s, TreeItem* item) {
    if (!item) return nullptr;
    if (s.edit) endLabelEdit(tree, s, false);
    ensureVisible(tree, s, item);
    RECT label;
    if (!itemRect(tree, s, item, true, label)) return nullptr;
    std::string text = itemText(tree, *item);
    RECT client;
    GetClientRect(tree, &client);
    int width = std::max<int>(label.right - label.left + 24, 64);
    width = std::max<int>(std::min<int>(width, client.right - label.left), 16);
    RECT where{label.left - 1, label.top, label.left - 1 + width, label.bottom};
    HWND edit = createLabelEdit(tree, where, text, controlFont(s.font), treeLabelEditEnded);
    if (!edit) return nullptr;
    s.edit = edit;
    s.editing = item;
    std::string offered = text.substr(0, kMaxLabel - 1);
    NMTVDISPINFO record = describeTreeItemForEdit(*item, offered.data());
    uintptr_t id = item->id;
    if (notifyParent(tree, TVN_BEGINLABELEDIT, &record.hdr) || !findItem(s, reinterpret_cast<HTREEITEM>(id)) ||
        s.edit != edit) {
        if (s.edit == edit) {
            s.edit = nullptr;
            s.editing = nullptr;
            DestroyWindow(edit);
        }
        return nullptr;
    }
    showLabelEdit(edit);
    return edit;
}

bool endLabelEdit(HWND tree, TreeViewState& s, bool cancel) {
    if (!s.edit) return false;
    HWND edit = s.edit;
    TreeItem* item = s.editing;
    s.edit = nullptr; // the loss of focus below must not end the edit twice
    s.editing = nullptr;
    std::string text = labelEditText(edit);
    if (item) {
        uintptr_t id = item->id;
        NMTVDISPINFO record = describeTreeItemForEdit(*item, cancel ? nullptr : text.data());
        LRESULT accepted = notifyParent(tree, TVN_ENDLABELEDIT, &record.hdr);
        item = findItem(s, reinterpret_cast<HTREEITEM>(id));
        if (item && !cancel && accepted) {
            if (item->textCallback) {
                record.item.pszText = text.data();
                notifyParent(tree, TVN_SETDISPINFO, &record.hdr);
            } else {
                item->text = text;
            }
            shapeChanged(tree, s);
        }
    }
    if (GetFocus() == edit) SetFocus(tree);
    DestroyWindow(edit);
    return true;
}

} // namespace comctl
