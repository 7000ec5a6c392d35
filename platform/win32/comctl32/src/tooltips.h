// The tooltip control's state and its list of tools, shared by the tool messages and the
// showing and hiding of the tip.
#pragma once

#include <string>
#include <vector>

#include "controls_shared.h"

namespace comctl {

struct Tool {
    UINT flags = 0;
    HWND owner = nullptr; // TOOLINFO.hwnd: gets the notifications
    UINT_PTR id = 0;      // TOOLINFO.uId: a number, or the tool's window with TTF_IDISHWND
    RECT rect{};          // in the owner's client coordinates (rectangle tools)
    HINSTANCE instance = nullptr;
    bool callback = false;   // LPSTR_TEXTCALLBACK: asked with TTN_GETDISPINFO
    UINT resourceId = 0;     // a string resource of `instance` when non-zero
    std::string text;
    LPARAM data = 0;
    // The window whose mouse messages identify the tool.
    HWND window() const { return (flags & TTF_IDISHWND) ? reinterpret_cast<HWND>(id) : owner; }
};

struct TooltipState : user32::ControlState {
    std::vector<Tool> tools;
    bool active = true;
    int current = -1;      // the tool under the mouse, or being shown
    bool shown = false;
    bool suppressed = false; // a click on the current tool: no tip until the mouse leaves it
    DWORD hiddenAt = 0;      // layer time the last tip went, for the reshow delay
    bool hiddenRecently = false;
    int tracking = -1;       // the tool shown by TTM_TRACKACTIVATE
    POINT trackPosition{0, 0};
    int initial = -1, autopop = -1, reshow = -1; // -1: from the double-click time
    COLORREF background = CLR_DEFAULT, textColour = CLR_DEFAULT;
    int maxWidth = -1;
    RECT margin{2, 1, 2, 1};
    std::string shownText;
};

// The tool `info` names (by owner and id); -1 when there is none.
int findTool(const TooltipState& s, const TOOLINFO& info);
// The tool a mouse message for `window` at client point `p` is over; -1 for none.
int toolAt(const TooltipState& s, HWND window, POINT p);
// The text to show for a tool, asking its owner for a callback tool.
std::string toolText(HWND tooltip, TooltipState& s, int index);
// Answers the messages about the tool list; true when `message` was one of them.
bool handleToolMessage(HWND tooltip, TooltipState& s, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

// Showing and hiding (tooltips.cpp).
void showTip(HWND tooltip, TooltipState& s, int index, bool atTrackPosition);
void hideTip(HWND tooltip, TooltipState& s);
// Passes a mouse message of `window` on to `tooltip` (TTM_RELAYEVENT).
void relayToTooltip(HWND tooltip, HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Hears the mouse messages of a tool window subclassed for TTF_SUBCLASS.
bool relayListener(HWND tooltip, HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

} // namespace comctl
