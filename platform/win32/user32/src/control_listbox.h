// The "ListBox" class's state and the pieces its files share: the items, the selection
// and caret, the geometry of items, scrolling and the input handling.
#pragma once

#include "controls.h"

#include <string>
#include <vector>

namespace user32 {

struct ListItem {
    std::string text; // empty for owner-drawn lists without LBS_HASSTRINGS
    ULONG_PTR data = 0;
    int height = 0;   // LBS_OWNERDRAWVARIABLE
    bool selected = false;
};

struct ListBoxState : ControlState {
    std::vector<ListItem> items;
    int caret = -1;  // the focused item (the current selection of a single-selection list)
    int anchor = -1; // where an extended selection started
    int top = 0;     // the first visible item
    int itemHeight = 13;
    int horizontalExtent = 0;
    int scrollX = 0;
    std::vector<int> tabStops; // dialog units; empty: every 32
    // Created with WS_VSCROLL / WS_HSCROLL: the bars come and go with the need for them,
    // which changes the style, so the wish is kept here.
    bool verticalBar = false, horizontalBar = false;
    bool tracking = false;
    HWND combo = nullptr; // the combo box this list belongs to ("ComboLBox")
    std::string search;   // typed prefix for keyboard search
    DWORD searchTime = 0;
};

// Who draws, measures, compares and deletes owner-drawn items and hears of changes: the
// parent with the list's id, or for a combo box's list the combo's parent with the combo's.
struct ListOwner {
    HWND window;  // where WM_DRAWITEM ... go
    UINT type;    // ODT_LISTBOX or ODT_COMBOBOX
    UINT id;
    HWND item;    // hwndItem: the list or the combo
};
ListOwner listOwner(HWND list, const ListBoxState& s);
// LBN_ codes to the parent (LBS_NOTIFY), or to the combo box.
void listNotify(HWND list, const ListBoxState& s, WORD code);

LONG listStyle(HWND list);
bool listHasStrings(HWND list);
bool listIsMultiple(HWND list);

// control_listbox_view.cpp
int listFontHeight(HWND list, const ListBoxState& s);
RECT listItemRect(HWND list, const ListBoxState& s, int index);
int listItemFromPoint(HWND list, const ListBoxState& s, POINT p);
int listVisibleCount(HWND list, const ListBoxState& s);
void listUpdateScroll(HWND list, ListBoxState& s);
void listScrollTo(HWND list, ListBoxState& s, int top);
void listEnsureVisible(HWND list, ListBoxState& s, int index);
void listSelectOnly(HWND list, ListBoxState& s, int index);
void listPaint(HWND list, HDC dc, const ListBoxState& s);

// control_listbox_input.cpp: mouse, keys, focus, scrolling messages, painting messages.
LRESULT listBoxInput(HWND list, ListBoxState& s, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace user32
