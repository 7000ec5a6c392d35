// The tree view's items: insertion (first, last, sorted or after a sibling), deletion
// with TVN_DELETEITEM for every item of the branch, reading and writing an item's
// fields by mask, the TVGN_ walks, and sorting a parent's children.
#include "treeview.h"
#include "item_views_shared.h"

#include <algorithm>
#include <cstring>

namespace comctl {
namespace {

void link(TreeItem* parent, TreeItem* item, TreeItem* after) {
    item->parent = parent;
    item->prev = after;
    item->next = after ? after->next : parent->first;
    if (item->next) item->next->prev = item;
    else parent->last = item;
    if (after) after->next = item;
    else parent->first = item;
}

void unlink(TreeItem* item) {
    TreeItem* parent = item->parent;
    if (item->prev) item->prev->next = item->next;
    else parent->first = item->next;
    if (item->next) item->next->prev = item->prev;
    else parent->last = item->prev;
    item->next = item->prev = nullptr;
}

bool isInside(const TreeItem* item, const TreeItem* branch) {
    for (; item; item = item->parent)
        if (item == branch) return true;
    return false;
}

// The sibling after which a new item goes under `parent` in alphabetical order.
TreeItem* sortedPlace(HWND tree, TreeItem* parent, TreeItem& item) {
    std::string text = itemText(tree, item);
    TreeItem* after = nullptr;
    for (TreeItem* sibling = parent->first; sibling; sibling = sibling->next) {
        if (lstrcmpi(itemText(tree, *sibling).c_str(), text.c_str()) > 0) break;
        after = sibling;
    }
    return after;
}

void notifyDelete(HWND tree, TreeItem* item) {
    NMTREEVIEW record{};
    describeItem(item, record.itemOld);
    notifyParent(tree, TVN_DELETEITEM, &record.hdr);
}

// Frees the branch under and including `item` (children first, each announced).
void freeBranch(HWND tree, TreeViewState& s, TreeItem* item) {
    while (item->first) {
        TreeItem* child = item->first;
        unlink(child);
        freeBranch(tree, s, child);
    }
    notifyDelete(tree, item);
    if (s.dropTarget == item) s.dropTarget = nullptr;
    if (s.insertMark == item) s.insertMark = nullptr;
    if (s.editPending == item) s.editPending = nullptr;
    if (s.pressed == item) s.pressed = nullptr;
    s.items.erase(item->id);
}

} // namespace

void describeItem(TreeItem* item, TVITEM& record) {
    record.mask = TVIF_HANDLE | TVIF_STATE | TVIF_PARAM;
    record.hItem = item ? item->handle() : nullptr;
    record.state = item ? item->state : 0;
    record.stateMask = 0xFFFF;
    record.lParam = item ? item->lParam : 0;
}

LRESULT insertItem(HWND tree, TreeViewState& s, const TVINSERTSTRUCT* insert) {
    if (!insert) return 0;
    TreeItem* parent = &s.root;
    if (insert->hParent && insert->hParent != TVI_ROOT) {
        parent = findItem(s, insert->hParent);
        if (!parent) return 0;
    }
    auto owned = std::make_unique<TreeItem>();
    TreeItem* item = owned.get();
    item->id = s.nextId++;
    item->level = parent == &s.root ? 0 : parent->level + 1;
    item->parent = parent;
    const TVITEM& fields = insert->item;
    if (fields.mask & TVIF_TEXT) {
        item->textCallback = fields.pszText == LPSTR_TEXTCALLBACK;
        if (!item->textCallback && fields.pszText) item->text = fields.pszText;
    }
    if (fields.mask & TVIF_IMAGE) item->image = fields.iImage;
    if (fields.mask & TVIF_SELECTEDIMAGE) item->selectedImage = fields.iSelectedImage;
    if (fields.mask & TVIF_CHILDREN) item->children = fields.cChildren;
    if (fields.mask & TVIF_PARAM) item->lParam = fields.lParam;
    // Selection, focus and drop highlight are the control's to give, not the caller's.
    if (fields.mask & TVIF_STATE)
        item->state = fields.state & fields.stateMask & ~UINT(TVIS_SELECTED | TVIS_DROPHILITED);
    if ((treeStyle(tree) & TVS_CHECKBOXES) && !(item->state & TVIS_STATEIMAGEMASK))
        item->state |= INDEXTOSTATEIMAGEMASK(1); // check boxes start unchecked

    TreeItem* after = parent->last;
    HTREEITEM where = insert->hInsertAfter;
    if (where == TVI_FIRST) after = nullptr;
    else if (where == TVI_SORT) after = sortedPlace(tree, parent, *item);
    else if (where && where != TVI_LAST) {
        TreeItem* sibling = findItem(s, where);
        after = sibling && sibling->parent == parent ? sibling : parent->last;
    }
    link(parent, item, after);
    s.items.emplace(item->id, std::move(owned));
    if (parent == &s.root || (parent->state & TVIS_EXPANDED) || parent->first == parent->last) shapeChanged(tree, s);
    return reinterpret_cast<LRESULT>(item->handle());
}

bool deleteItem(HWND tree, TreeViewState& s, TreeItem* item) {
    if (s.edit && s.editing && isInside(s.editing, item ? item : &s.root)) endLabelEdit(tree, s, true);
    if (!item) { // everything, without moving the selection from item to item
        if (s.caret) s.caret->state &= ~UINT(TVIS_SELECTED);
        s.caret = nullptr;
        while (TreeItem* child = s.root.first) {
            unlink(child);
            freeBranch(tree, s, child);
        }
        s.top = 0;
        s.scrollX = 0;
        shapeChanged(tree, s);
        return true;
    }
    if (s.caret && isInside(s.caret, item)) {
        // The selection moves to a neighbour, as a click there would move it.
        TreeItem* heir = item->next ? item->next : item->prev ? item->prev : item->parent;
        if (heir == &s.root) heir = nullptr;
        if (!selectItem(tree, s, heir, TVC_UNKNOWN) || (s.caret && isInside(s.caret, item))) {
            if (s.caret) s.caret->state &= ~UINT(TVIS_SELECTED);
            s.caret = nullptr;
        }
    }
    unlink(item);
    freeBranch(tree, s, item);
    shapeChanged(tree, s);
    return true;
}

bool getItem(HWND tree, TreeViewState& s, TVITEM* record) {
    if (!record) return false;
    TreeItem* item = findItem(s, record->hItem);
    if (!item) return false;
    if (record->mask & TVIF_TEXT) copyText(itemText(tree, *item), record->pszText, record->cchTextMax);
    if (record->mask & TVIF_IMAGE) record->iImage = itemImage(tree, *item, false);
    if (record->mask & TVIF_SELECTEDIMAGE) record->iSelectedImage = itemImage(tree, *item, true);
    if (record->mask & TVIF_CHILDREN)
        record->cChildren = item->children == kChildrenFromItems ? (item->first ? 1 : 0) : item->children;
    if (record->mask & TVIF_PARAM) record->lParam = item->lParam;
    if (record->mask & TVIF_STATE) record->state = item->state & record->stateMask;
    return true;
}

bool setItem(HWND tree, TreeViewState& s, const TVITEM* record) {
    if (!record) return false;
    TreeItem* item = findItem(s, record->hItem);
    if (!item) return false;
    bool shape = false;
    if (record->mask & TVIF_TEXT) {
        item->textCallback = record->pszText == LPSTR_TEXTCALLBACK;
        item->text = item->textCallback || !record->pszText ? std::string() : std::string(record->pszText);
        shape = true; // the width of the tree may change
    }
    if (record->mask & TVIF_IMAGE) item->image = record->iImage;
    if (record->mask & TVIF_SELECTEDIMAGE) item->selectedImage = record->iSelectedImage;
    if (record->mask & TVIF_CHILDREN) {
        item->children = record->cChildren;
        shape = true;
    }
    if (record->mask & TVIF_PARAM) item->lParam = record->lParam;
    if (record->mask & TVIF_STATE) {
        UINT before = item->state;
        item->state = (item->state & ~record->stateMask) | (record->state & record->stateMask);
        if ((before ^ item->state) & TVIS_EXPANDED) shape = true;
        if ((item->state & TVIS_DROPHILITED) && !(before & TVIS_DROPHILITED)) s.dropTarget = item;
        if (!(item->state & TVIS_DROPHILITED) && s.dropTarget == item) s.dropTarget = nullptr;
    }
    if (shape) shapeChanged(tree, s);
    else invalidateItem(tree, s, item);
    return true;
}

TreeItem* nextItem(TreeViewState& s, TreeItem* item, UINT code) {
    const std::vector<TreeItem*>& rows = treeRows(s);
    switch (code) {
    case TVGN_ROOT: return s.root.first;
    case TVGN_CARET: return s.caret;
    case TVGN_DROPHILITE: return s.dropTarget;
    case TVGN_FIRSTVISIBLE: return s.top < int(rows.size()) ? rows[size_t(s.top)] : nullptr;
    case TVGN_LASTVISIBLE: return rows.empty() ? nullptr : rows.back();
    }
    if (!item) return code == TVGN_CHILD ? s.root.first : nullptr;
    switch (code) {
    case TVGN_NEXT: return item->next;
    case TVGN_PREVIOUS: return item->prev;
    case TVGN_PARENT: return item->parent == &s.root ? nullptr : item->parent;
    case TVGN_CHILD: return item->first;
    case TVGN_NEXTVISIBLE:
    case TVGN_PREVIOUSVISIBLE: {
        int row = rowOf(s, item);
        if (row < 0) return nullptr;
        row += code == TVGN_NEXTVISIBLE ? 1 : -1;
        return row >= 0 && row < int(rows.size()) ? rows[size_t(row)] : nullptr;
    }
    }
    return nullptr;
}

bool sortChildren(HWND tree, TreeViewState& s, TreeItem* parent, bool recurse, const TVSORTCB* callback) {
    std::vector<TreeItem*> children;
    for (TreeItem* child = parent->first; child; child = child->next) children.push_back(child);
    if (callback && callback->lpfnCompare) {
        std::stable_sort(children.begin(), children.end(), [&](TreeItem* a, TreeItem* b) {
            return callback->lpfnCompare(a->lParam, b->lParam, callback->lParam) < 0;
        });
    } else {
        std::vector<std::pair<std::string, TreeItem*>> keyed;
        for (TreeItem* child : children) keyed.emplace_back(itemText(tree, *child), child);
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto& a, const auto& b) { return lstrcmpi(a.first.c_str(), b.first.c_str()) < 0; });
        for (size_t i = 0; i < keyed.size(); ++i) children[i] = keyed[i].second;
    }
    parent->first = parent->last = nullptr;
    for (TreeItem* child : children) link(parent, child, parent->last);
    if (recurse)
        for (TreeItem* child : children) sortChildren(tree, s, child, true, callback);
    shapeChanged(tree, s);
    return true;
}

} // namespace comctl
