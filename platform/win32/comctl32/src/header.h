// The header control's state and what its files share: the items in index order and
// the order they are shown in, the divider being dragged and the item being pressed.
#pragma once

#include <commctrl.h>

#include <controls.h>

#include <string>
#include <vector>

#include "parent_notify.h"

namespace comctl {

struct HeaderItem {
    std::string text;
    int width = 0;
    int format = HDF_LEFT | HDF_STRING;
    LPARAM lParam = 0;
    int image = 0;
    HBITMAP bitmap = nullptr;
};

struct HeaderState : user32::ControlState {
    std::vector<HeaderItem> items;
    std::vector<int> order; // item indexes from left to right
    HIMAGELIST images = nullptr;
    int height = 18;
    // A divider dragged: the item left of it, where the drag started, its width then.
    int tracking = -1;
    int trackStartX = 0, trackStartWidth = 0;
    // An item pressed as a button, and whether the mouse is still over it.
    int pressed = -1;
    bool pressedInside = false;
};

HeaderState* headerState(HWND header);

// header_view.cpp: geometry, hit tests and painting.
void updateHeaderHeight(HWND header, HeaderState& s);
RECT headerItemRect(HWND header, const HeaderState& s, int index);
int headerHitTest(HWND header, const HeaderState& s, POINT p, UINT& flags);
void paintHeader(HWND header, HeaderState& s, HDC dc);

// header_input.cpp: divider dragging and clicks; false for other messages.
bool headerInput(HWND header, HeaderState& s, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
// HDN_ notification about item `index` with `item` attached; the parent's answer.
LRESULT notifyHeader(HWND header, UINT code, int index, int button, HDITEM* item);

// header.cpp: changing an item with HDN_ITEMCHANGING / HDN_ITEMCHANGED.
bool setHeaderItem(HWND header, HeaderState& s, int index, const HDITEM& item, bool notify);

} // namespace comctl
