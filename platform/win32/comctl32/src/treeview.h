// The tree view's state and what its files share. Items form a tree of linked siblings
// under a hidden root; an HTREEITEM is the item's number in its control (never reused),
// looked up in a map, so a handle of a deleted item is refused instead of followed.
#pragma once

#include <commctrl.h>

#include <controls.h>

#include "parent_notify.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace comctl {

// cChildren as the caller set it: unknown (count the children), callback, or a flag.
constexpr int kChildrenFromItems = -2;
// The indent of a new tree, and the least that its pictures' width sets.
constexpr int kMinimumIndent = 19;

struct TreeItem {
    uintptr_t id = 0;
    TreeItem* parent = nullptr;
    TreeItem* first = nullptr;
    TreeItem* last = nullptr;
    TreeItem* next = nullptr;
    TreeItem* prev = nullptr;
    std::string text;
    bool textCallback = false;
    int image = 0, selectedImage = 0;
    int children = kChildrenFromItems;
    UINT state = 0;
    LPARAM lParam = 0;
    int level = 0; // 0 for the top level
    HTREEITEM handle() const { return reinterpret_cast<HTREEITEM>(id); }
};

struct TreeViewState : user32::ControlState {
    TreeItem root;
    std::unordered_map<uintptr_t, std::unique_ptr<TreeItem>> items;
    uintptr_t nextId = 1;
    TreeItem* caret = nullptr;
    TreeItem* dropTarget = nullptr;
    TreeItem* insertMark = nullptr;
    bool insertAfter = false;
    HIMAGELIST normalImages = nullptr, stateImages = nullptr;
    HIMAGELIST checkBoxes = nullptr; // made for TVS_CHECKBOXES, destroyed with the tree
    int indent = kMinimumIndent;
    int itemHeight = 16;
    bool fixedHeight = false; // TVM_SETITEMHEIGHT gave the height
    COLORREF background = CLR_NONE, textColour = CLR_NONE, lineColour = CLR_DEFAULT;
    COLORREF insertMarkColour = RGB(0, 0, 0);
    // The expanded items in display order, rebuilt when the tree's shape changes.
    std::vector<TreeItem*> rows;
    bool rowsStale = true;
    int top = 0;      // the first row shown
    int scrollX = 0;  // pixels
    int contentWidth = 0;
    // Label editing.
    HWND edit = nullptr;
    TreeItem* editing = nullptr;
    TreeItem* editPending = nullptr; // a click on the caret's label starts editing on a timer
    // A button pressed on an item: a click, or a drag once the mouse moves far enough.
    TreeItem* pressed = nullptr;
    POINT pressPoint{0, 0};
    bool rightButton = false;
    bool tracking = false; // the mouse is captured for a click
    // Typed prefix of the keyboard search.
    std::string search;
    DWORD searchTime = 0;
    bool redraw = true;
    bool updatingBars = false; // the bars change the client area, which asks for them again
    bool barsStale = false;    // the shape changed since the bars were set
};

TreeViewState* treeState(HWND tree);
TreeItem* findItem(TreeViewState& s, HTREEITEM handle); // null for an unknown handle
bool hasChildren(const TreeItem& item);
LONG treeStyle(HWND tree);
// The item's text, asking the parent for a callback item's (TVN_GETDISPINFO).
std::string itemText(HWND tree, TreeItem& item);
// The item's image (or selected image) index, asking the parent for I_IMAGECALLBACK.
int itemImage(HWND tree, TreeItem& item, bool selected);

// treeview_items.cpp: the item messages.
LRESULT insertItem(HWND tree, TreeViewState& s, const TVINSERTSTRUCT* insert);
bool deleteItem(HWND tree, TreeViewState& s, TreeItem* item);
bool getItem(HWND tree, TreeViewState& s, TVITEM* record);
bool setItem(HWND tree, TreeViewState& s, const TVITEM* record);
TreeItem* nextItem(TreeViewState& s, TreeItem* item, UINT code);
bool sortChildren(HWND tree, TreeViewState& s, TreeItem* parent, bool recurse, const TVSORTCB* callback);

// treeview.cpp: selection and expansion with their notifications.
bool selectItem(HWND tree, TreeViewState& s, TreeItem* item, UINT action);
bool expandItem(HWND tree, TreeViewState& s, TreeItem* item, UINT code, bool notifyAlways);
void setDropTarget(HWND tree, TreeViewState& s, TreeItem* item);
// Fills an NMTREEVIEW item with the handle, state and data of `item` (or zeroes).
void describeItem(TreeItem* item, TVITEM& record);

// treeview_view.cpp: rows, geometry, scrolling and painting.
const std::vector<TreeItem*>& treeRows(TreeViewState& s);
int rowOf(TreeViewState& s, const TreeItem* item); // -1 when an ancestor is collapsed
void updateMetrics(HWND tree, TreeViewState& s);
int visibleRowCount(HWND tree, const TreeViewState& s);
bool itemRect(HWND tree, TreeViewState& s, TreeItem* item, bool textOnly, RECT& rect);
TreeItem* hitTest(HWND tree, TreeViewState& s, POINT p, UINT& flags);
void updateScrollBars(HWND tree, TreeViewState& s);
// Brings the scroll bars (and the scroll position they clamp) up to date after changes of
// shape, which only mark them: a run of insertions measures the rows once.
void syncScrollBars(HWND tree, TreeViewState& s);
void scrollToRow(HWND tree, TreeViewState& s, int top);
bool ensureVisible(HWND tree, TreeViewState& s, TreeItem* item);
void invalidateItem(HWND tree, TreeViewState& s, TreeItem* item);
// Invalidates what the insert mark paints (its row and the edges of the rows beside).
void invalidateInsertMark(HWND tree, TreeViewState& s);
void shapeChanged(HWND tree, TreeViewState& s);
void paintTree(HWND tree, TreeViewState& s, HDC dc);

// treeview_input.cpp: mouse, keys, search and scrolling messages; false when the message
// is not one of them.
bool treeInput(HWND tree, TreeViewState& s, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

// treeview_edit.cpp: label editing.
HWND beginLabelEdit(HWND tree, TreeViewState& s, TreeItem* item);
bool endLabelEdit(HWND tree, TreeViewState& s, bool cancel);

// treeview_images.cpp: the images the tree makes itself.
HIMAGELIST createDragImage(HWND tree, TreeViewState& s, TreeItem* item);
// State images 1 (unchecked) and 2 (checked) of TVS_CHECKBOXES, after a blank image 0.
HIMAGELIST createCheckBoxImages();
// Flips an item's state image between 1 and 2.
void toggleCheck(HWND tree, TreeViewState& s, TreeItem* item);

constexpr UINT_PTR kEditTimer = 0x7EE1;

} // namespace comctl
