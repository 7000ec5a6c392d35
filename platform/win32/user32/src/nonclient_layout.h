// Where the parts of a window's non-client area lie (the Windows 95 layout), in window
// coordinates (0,0 is the window's top-left corner): frame, caption and its buttons,
// menu bar, scroll bars and the client area they leave.
#pragma once

#include "window_manager.h"

namespace user32 {

struct FrameLayout {
    RECT window{};      // 0,0 to width,height
    int frame = 0;      // border and frame width, each side
    int edge = 0;       // client edge (WS_EX_CLIENTEDGE 2, WS_EX_STATICEDGE 1)
    RECT caption{};     // empty without a caption
    RECT systemButton{}, closeButton{}, maximizeButton{}, minimizeButton{};
    RECT helpButton{}; // WS_EX_CONTEXTHELP without minimise and maximise boxes
    RECT menuBar{};
    RECT verticalBar{}, horizontalBar{}, sizeBox{};
    RECT client{};
};

FrameLayout frameLayout(DWORD style, DWORD exStyle, bool hasMenu, int menuHeight, int width, int height);
FrameLayout frameLayoutOf(const Window* w);
bool hasCaption(DWORD style);
int hitTestFrame(const Window* w, POINT screen);

} // namespace user32
