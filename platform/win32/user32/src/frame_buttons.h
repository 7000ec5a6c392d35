// The small square buttons of a frame: the caption's minimise, maximise and close buttons,
// and the same pictures on the menu bar for a maximised MDI child.
#pragma once

#include <windows.h>

// The greyed pictures of a maximised MDI child's buttons on the menu bar, beside the
// HBMMENU_* values of win32/user_mdi.h.
#define HBMMENU_MBAR_CLOSE_D ((HBITMAP)6)
#define HBMMENU_MBAR_MINIMIZE_D ((HBITMAP)7)

namespace user32 {

// A one-pixel line from (x1, y1) up to, not including, (x2, y2).
void paintLine(HDC dc, COLORREF colour, int x1, int y1, int x2, int y2);

enum class FrameGlyph { Close, Maximize, Restore, Minimize, Help };

// A raised button face with its glyph; pushed, it is sunken and the glyph moves one pixel
// down and right; greyed, the glyph is embossed in the disabled colours.
void drawFrameButton(HDC dc, RECT r, FrameGlyph glyph, bool pushed = false, bool grayed = false);

// A window's small icon centred in `r`, as a caption and a maximised MDI child's menu bar
// show it: its small icon (WM_GETICON), else its class's small icon, else its big icon,
// else its class's icon, else the standard application icon.
void drawWindowIcon(HDC dc, RECT r, HWND window);

} // namespace user32
