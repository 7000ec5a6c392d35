// The status bar's state and drawing, shared by its messages and DrawStatusText.
#pragma once

#include <string>
#include <vector>

#include "controls_shared.h"

namespace comctl {

struct StatusPart {
    int right = -1;          // right edge in client coordinates; -1 runs to the bar's end
    std::string text;
    UINT kind = 0;           // SBT_OWNERDRAW, SBT_NOBORDERS, SBT_POPOUT
    LPARAM data = 0;         // the parent's value of an owner-drawn part
};

struct StatusState : user32::ControlState {
    std::vector<StatusPart> parts = std::vector<StatusPart>(1);
    StatusPart simple;
    bool simpleMode = false;
    int minHeight = 0;
    bool aligning = false;
};

constexpr int kStatusSpacing = 2;   // between two parts
constexpr int kStatusTopBorder = 2; // above the parts

int statusBarHeight(const StatusState& s);
// The rectangle of part `index` (SB_SIMPLEID: the simple part); false for no such part.
bool statusPartRect(HWND bar, const StatusState& s, int index, RECT& rect);
// The size grip's square in the bottom-right corner, empty without SBARS_SIZEGRIP.
RECT statusGripRect(HWND bar);
// A part's border (by `kind`) and its text: before the first tab left-aligned, then
// centred, then after a second tab right-aligned.
void drawStatusPart(HDC dc, RECT r, const char* text, UINT kind);
void paintStatusBar(HWND bar, HDC dc, const StatusState& s);

} // namespace comctl
