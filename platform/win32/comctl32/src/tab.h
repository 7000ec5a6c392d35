// The tab control's state and layout, shared by its messages and its drawing.
#pragma once

#include <string>
#include <vector>

#include "controls_shared.h"

namespace comctl {

struct TabItem {
    std::string text;
    int image = -1;
    LPARAM data = 0;
    DWORD state = 0;
    RECT rect{};  // placed by layoutTabs
    int row = 0;  // 0 is the row next to the page
};

struct TabState : user32::ControlState {
    std::vector<TabItem> items;
    int selected = -1;
    int focused = -1;
    HIMAGELIST imageList = nullptr;
    SIZE fixedSize{0, 0};     // TCM_SETITEMSIZE
    SIZE padding{6, 3};       // TCM_SETPADDING
    int rows = 1;
    int rowHeight = 0;
};

constexpr int kTabFrame = 2;   // the page's raised frame
constexpr int kTabMargin = 2;  // between the frame and the display area

// Places every tab: rows from the widths, the selected tab's row next to the page.
void layoutTabs(HWND tab, TabState& s);
// The page rectangle under the tabs (frame included).
RECT tabPageRect(HWND tab, const TabState& s);
void paintTabs(HWND tab, HDC dc, TabState& s);

} // namespace comctl
