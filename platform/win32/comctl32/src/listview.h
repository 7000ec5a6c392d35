// The list view's state and what its files share. Items are kept in display order with
// their sub-item texts; columns mirror the items of the header child, which the report
// view shows above the rows.
#pragma once

#include <commctrl.h>

#include <controls.h>

#include <string>
#include <vector>

#include "parent_notify.h"

namespace comctl {

struct SubItem {
    std::string text;
    bool callback = false; // LPSTR_TEXTCALLBACK: the parent gives the text
};

struct ListItem {
    std::string text;
    bool textCallback = false;
    int image = 0;
    UINT state = 0;
    LPARAM lParam = 0;
    int indent = 0;
    std::vector<SubItem> subItems; // columns 1 onwards; shorter when the rest is empty
};

struct ListColumn {
    int format = LVCFMT_LEFT;
    int width = 0;
    int subItem = 0;
    std::string text;
    int image = 0;
};

struct ListViewState : user32::ControlState {
    std::vector<ListItem> items;
    std::vector<ListColumn> columns;
    HWND header = nullptr;
    HIMAGELIST normalImages = nullptr, smallImages = nullptr, stateImages = nullptr;
    COLORREF background, textColour, textBackground; // set at creation from the system colours
    UINT callbackMask = 0;
    int focused = -1;
    int mark = -1;        // the selection mark: where a shift selection starts
    int topRow = 0;       // report view: the first row shown
    int scrollX = 0;      // report and list views: pixels across
    int scrollY = 0;      // icon views: pixels down
    int rowHeight = 16;   // report, list and small-icon rows
    int listColumnWidth = 0; // LVS_LIST: 0 until set, then fixed
    int widestLabel = -1;    // of all items, for the grid views; -1 until measured again
    // Label editing.
    HWND edit = nullptr;
    int editing = -1;
    int editPending = -1;
    // A press on an item: a click on release, a drag once the mouse moves far enough.
    int pressed = -1;
    POINT pressPoint{0, 0};
    bool rightButton = false;
    bool tracking = false;
    std::string search;
    DWORD searchTime = 0;
    bool redraw = true;
    bool updatingBars = false;
    bool barsStale = false; // items or columns changed since the bars were set
};

ListViewState* listState(HWND list);
LONG listViewStyle(HWND list);
UINT viewOf(HWND list); // LVS_ICON, LVS_REPORT, LVS_SMALLICON or LVS_LIST
bool validItem(const ListViewState& s, int index);

// listview_items.cpp: items, their fields, state changes with LVN_ITEMCHANGING/ED.
int insertListItem(HWND list, ListViewState& s, const LVITEM* fields);
bool deleteListItem(HWND list, ListViewState& s, int index);
bool deleteAllListItems(HWND list, ListViewState& s);
bool getListItem(HWND list, ListViewState& s, LVITEM* fields);
bool setListItem(HWND list, ListViewState& s, const LVITEM* fields);
// Changes the bits of `mask` of item `index` (-1: every item); false when the parent refused.
bool setItemState(HWND list, ListViewState& s, int index, UINT state, UINT mask);
std::string listItemText(HWND list, ListViewState& s, int index, int subItem);
int listItemImage(HWND list, ListViewState& s, int index);
UINT listItemState(HWND list, ListViewState& s, int index, UINT mask);
int nextListItem(HWND list, ListViewState& s, int start, UINT flags);
int findListItem(HWND list, ListViewState& s, int start, const LVFINDINFO* find);
bool sortListItems(HWND list, ListViewState& s, PFNLVCOMPARE compare, LPARAM sortData);
// Selects `index` only (with the focus and the mark), as a plain click or arrow key does.
void selectOnly(HWND list, ListViewState& s, int index);

// listview_columns.cpp: columns and the header child.
int insertColumn(HWND list, ListViewState& s, int index, const LVCOLUMN* fields);
bool deleteColumn(HWND list, ListViewState& s, int index);
bool getColumn(ListViewState& s, int index, LVCOLUMN* fields);
bool setColumn(HWND list, ListViewState& s, int index, const LVCOLUMN* fields);
bool setColumnWidth(HWND list, ListViewState& s, int index, int width);
int columnLeft(const ListViewState& s, int index); // report view, before scrolling
int columnsWidth(const ListViewState& s);
void layoutHeader(HWND list, ListViewState& s);
// WM_NOTIFY from the header: widths follow it, clicks become LVN_COLUMNCLICK, the rest
// goes on to the parent.
LRESULT headerNotification(HWND list, ListViewState& s, NMHDR* record);

// listview_view.cpp: geometry, hit tests, scrolling.
RECT listItemRect(HWND list, ListViewState& s, int index, int code);
RECT subItemRect(HWND list, ListViewState& s, int index, int subItem);
int listHitTest(HWND list, ListViewState& s, POINT p, UINT& flags, int* subItem);
int rowsPerPage(HWND list, const ListViewState& s);
void updateListMetrics(HWND list, ListViewState& s);
void updateListScrollBars(HWND list, ListViewState& s);
// Brings the bars, the clamped scroll positions and the header's place up to date after
// changes, which only mark them: a run of insertions measures the items once.
void syncList(HWND list, ListViewState& s);
bool ensureListVisible(HWND list, ListViewState& s, int index, bool partialOk);
void scrollList(HWND list, ListViewState& s, int dx, int dy);
void listChanged(HWND list, ListViewState& s);
void invalidateListItem(HWND list, ListViewState& s, int index);
RECT listClientArea(HWND list, const ListViewState& s); // below the header in the report view
// The grid of the icon, small-icon and list views: the cell size and how many fit across
// (icon views) or down (list view).
SIZE gridCell(HWND list, ListViewState& s);
int gridSpan(HWND list, ListViewState& s);

// listview_paint.cpp
void paintList(HWND list, ListViewState& s, HDC dc);

// listview_input.cpp: mouse, keys, search and scroll bars; false for other messages.
bool listInput(HWND list, ListViewState& s, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

// listview_edit.cpp: label editing and drag images.
HWND beginListEdit(HWND list, ListViewState& s, int index);
bool endListEdit(HWND list, ListViewState& s, bool cancel);
HIMAGELIST createListDragImage(HWND list, ListViewState& s, int index, POINT* upperLeft);

constexpr UINT_PTR kListEditTimer = 0x7EE2;
// Lines an icon's label wraps on before the rest is cut.
constexpr int kIconLabelLines = 2;

} // namespace comctl
