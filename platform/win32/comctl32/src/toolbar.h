// The toolbar's state, shared by its button messages, its layout and drawing, and its
// input handling.
#pragma once

#include <string>
#include <vector>

#include "controls_shared.h"

namespace comctl {

struct ToolbarButton {
    int image = 0;      // index into the bitmaps; a separator's width when positive
    int command = 0;
    BYTE state = 0;
    BYTE style = 0;
    DWORD_PTR data = 0;
    INT_PTR string = -1; // index into the strings, or the text's address
    RECT rect{};         // placed by layoutToolbar; empty when hidden
};

// One bitmap given to TB_ADDBITMAP: a strip of images of the bitmap size.
struct ToolbarStrip {
    HINSTANCE instance = nullptr;
    UINT_PTR id = 0;       // resource id, or the caller's bitmap handle when instance is null
    HBITMAP bitmap = nullptr;
    bool owned = false;    // loaded here, deleted with the toolbar
    int count = 0;
};

struct ToolbarState : user32::ControlState {
    std::vector<ToolbarButton> buttons;
    std::vector<ToolbarStrip> strips;
    std::vector<std::string> strings;
    SIZE bitmapSize{16, 15};
    SIZE buttonSize{23, 22};
    bool buttonSizeSet = false;
    UINT structSize = sizeof(TBBUTTON);
    int indent = 0;
    int rows = 1;
    HWND notify = nullptr;   // TB_SETPARENT; the parent when null
    HIMAGELIST imageList = nullptr; // TB_SETIMAGELIST: used instead of the strips
    HWND tooltip = nullptr;
    bool ownsTooltip = false;
    int pressed = -1;        // the button held down by the mouse
    bool pressedInside = false;
    bool aligning = false;
};

constexpr int kToolbarTopGap = 2;     // above the buttons, under the divider line
constexpr int kToolbarBottomGap = 2;
constexpr int kSeparatorWidth = 8;

HWND toolbarNotifyWindow(HWND toolbar, const ToolbarState& s);
// The text of a button (from its string index or address); empty when it has none.
std::string buttonText(const ToolbarState& s, const ToolbarButton& b);
// The size every button takes: the button size, grown to the bitmap and the texts.
SIZE effectiveButtonSize(HWND toolbar, const ToolbarState& s);
// Places the buttons in rows (at TBSTATE_WRAP, and at the width with TBSTYLE_WRAPABLE).
void layoutToolbar(HWND toolbar, ToolbarState& s);
// The height the bar wants for its rows.
int toolbarHeight(HWND toolbar, const ToolbarState& s);
void paintToolbar(HWND toolbar, HDC dc, const ToolbarState& s);
// The button under a client point (separators and hidden buttons excluded); -1 for none.
int toolbarButtonAt(const ToolbarState& s, POINT p);
// Keeps the tooltip's tools in step with the buttons.
void syncToolbarTools(HWND toolbar, const ToolbarState& s);

// Answers TB_ messages about buttons, bitmaps and strings; true when it was one of them.
bool handleToolbarMessage(HWND toolbar, ToolbarState& s, UINT message, WPARAM wParam, LPARAM lParam,
                          LRESULT& result);
// A button changed: the layout when its size may change, and a repaint.
void toolbarChanged(HWND toolbar, ToolbarState& s, bool relayout);

} // namespace comctl
