// WM_HELP for a window: what F1 and a click in help mode ask for.
#include "window_manager.h"

namespace user32 {

void askHelpFor(Window* w, POINT cursor) {
    HELPINFO info{};
    info.cbSize = sizeof info;
    info.iContextType = HELPINFO_WINDOW;
    info.iCtrlId = isChild(w) ? int(w->id) : 0;
    info.hItemHandle = w->handle;
    info.MousePos = cursor;
    sendTo(w, WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
}

} // namespace user32
