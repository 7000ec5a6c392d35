// DefWindowProc's WM_SYSCOMMAND: close, minimise, maximise, restore, and menu access from
// the keyboard (SC_KEYMENU) and the mouse (SC_MOUSEMENU), moving and sizing (SC_MOVE, SC_SIZE).
#include "window_manager.h"

#include "menu_tracking.h"
#include "move_size.h"

namespace user32 {

bool closeAllowed(Window* w) {
    if (w->cls && (w->cls->style & CS_NOCLOSE)) return false;
    if (!w->systemMenu) return true; // the default system menu offers Close
    UINT state = GetMenuState(w->systemMenu, SC_CLOSE, MF_BYCOMMAND);
    return state == UINT(-1) || !(state & MF_GRAYED);
}

LRESULT defaultSysCommand(Window* w, WPARAM command, LPARAM lParam) {
    switch (command & 0xFFF0) {
    case SC_CLOSE:
        if (!(w->cls && (w->cls->style & CS_NOCLOSE))) sendTo(w, WM_CLOSE, 0, 0);
        return 0;
    case SC_MINIMIZE: ShowWindow(w->handle, SW_MINIMIZE); return 0;
    case SC_MAXIMIZE: ShowWindow(w->handle, SW_MAXIMIZE); return 0;
    case SC_RESTORE: ShowWindow(w->handle, SW_RESTORE); return 0;
    case SC_MOVE: case SC_SIZE: trackMoveSize(w, command, POINT{SHORT(LOWORD(lParam)), SHORT(HIWORD(lParam))}); return 0;
    case SC_KEYMENU: trackMenuBarFromKeyboard(w, char(lParam)); return 0;
    case SC_CONTEXTHELP: runHelpMode(w); return 0;
    case SC_MOUSEMENU: trackMenuBarFromMouse(w, int(command & 0x000F), POINT{SHORT(LOWORD(lParam)), SHORT(HIWORD(lParam))}); return 0;
    }
    return 0;
}

} // namespace user32
