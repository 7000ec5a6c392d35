// System metrics, colours and colour brushes with the values of Windows 95 at 96 dpi with
// small fonts, the beep that tests can count, and the dialog base units of the system
// font.
#include "window_manager.h"

#include <atomic>
#include <mutex>

#include "gdi32/surface.h"
#include "window_handles.h"
#include "win32/user_display.h"

namespace user32 {
namespace {

constexpr int kColourCount = COLOR_INFOBK + 1;

struct Colours {
    std::mutex lock;
    COLORREF values[kColourCount] = {
        RGB(192, 192, 192), // COLOR_SCROLLBAR
        RGB(0, 128, 128),   // COLOR_BACKGROUND
        RGB(0, 0, 128),     // COLOR_ACTIVECAPTION
        RGB(128, 128, 128), // COLOR_INACTIVECAPTION
        RGB(192, 192, 192), // COLOR_MENU
        RGB(255, 255, 255), // COLOR_WINDOW
        RGB(0, 0, 0),       // COLOR_WINDOWFRAME
        RGB(0, 0, 0),       // COLOR_MENUTEXT
        RGB(0, 0, 0),       // COLOR_WINDOWTEXT
        RGB(255, 255, 255), // COLOR_CAPTIONTEXT
        RGB(192, 192, 192), // COLOR_ACTIVEBORDER
        RGB(192, 192, 192), // COLOR_INACTIVEBORDER
        RGB(128, 128, 128), // COLOR_APPWORKSPACE
        RGB(0, 0, 128),     // COLOR_HIGHLIGHT
        RGB(255, 255, 255), // COLOR_HIGHLIGHTTEXT
        RGB(192, 192, 192), // COLOR_BTNFACE
        RGB(128, 128, 128), // COLOR_BTNSHADOW
        RGB(128, 128, 128), // COLOR_GRAYTEXT
        RGB(0, 0, 0),       // COLOR_BTNTEXT
        RGB(192, 192, 192), // COLOR_INACTIVECAPTIONTEXT
        RGB(255, 255, 255), // COLOR_BTNHIGHLIGHT
        RGB(0, 0, 0),       // COLOR_3DDKSHADOW
        RGB(223, 223, 223), // COLOR_3DLIGHT
        RGB(0, 0, 0),       // COLOR_INFOTEXT
        RGB(255, 255, 225), // COLOR_INFOBK
    };
    HBRUSH brushes[kColourCount] = {};
};

Colours& colours() {
    static Colours* instance = new Colours;
    return *instance;
}

std::atomic<UINT> beeps{0};
std::atomic<UINT> lastBeep{0};

std::atomic<LONG> screenWidth{kDefaultScreenWidth}, screenHeight{kDefaultScreenHeight};

} // namespace

SIZE screenSize() { return SIZE{screenWidth.load(), screenHeight.load()}; }

COLORREF sysColor(int index) {
    if (index < 0 || index >= kColourCount) return 0;
    Colours& c = colours();
    std::lock_guard<std::mutex> guard(c.lock);
    return c.values[index];
}

// A class background of COLOR_x + 1 stands for that system colour's brush.
HBRUSH classBackground(HBRUSH background) {
    auto value = reinterpret_cast<ULONG_PTR>(background);
    if (value >= 1 && value <= ULONG_PTR(kColourCount)) return GetSysColorBrush(int(value - 1));
    return background;
}

} // namespace user32

using namespace user32;

// The screen metrics, the work area (what a maximised window covers) and the desktop
// window follow; windows stay where they are.
void win32SetScreenSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        width = kDefaultScreenWidth;
        height = kDefaultScreenHeight;
    }
    screenWidth = width;
    screenHeight = height;
    gdi32::setScreenSize(width, height);
    State& s = state();
    std::lock_guard<std::mutex> guard(s.lock);
    s.desktop->rect = s.desktop->client = RECT{0, 0, width, height};
}

int WINAPI GetSystemMetrics(int index) {
    switch (index) {
    case SM_CXSCREEN: case SM_CXFULLSCREEN: case SM_CXMAXIMIZED: return screenSize().cx + (index == SM_CXMAXIMIZED ? 8 : 0);
    case SM_CYSCREEN: return screenSize().cy;
    case SM_CYFULLSCREEN: return screenSize().cy - 19;
    case SM_CYMAXIMIZED: return screenSize().cy + 8;
    case SM_CXMAXTRACK: return screenSize().cx + 12;
    case SM_CYMAXTRACK: return screenSize().cy + 12;
    case SM_CXVSCROLL: case SM_CYHSCROLL: case SM_CYVSCROLL: case SM_CXHSCROLL: return 16;
    case SM_CYVTHUMB: case SM_CXHTHUMB: return 16;
    case SM_CYCAPTION: return 19;
    case SM_CYMENU: return 19;
    case SM_CXBORDER: case SM_CYBORDER: return 1;
    case SM_CXDLGFRAME: case SM_CYDLGFRAME: return 3;
    case SM_CXFRAME: case SM_CYFRAME: return 4;
    case SM_CXEDGE: case SM_CYEDGE: return 2;
    case SM_CXICON: case SM_CYICON: case SM_CXCURSOR: case SM_CYCURSOR: return 32;
    case SM_CXSMICON: case SM_CYSMICON: return 16;
    case SM_CXICONSPACING: case SM_CYICONSPACING: return 75;
    case SM_CYSMCAPTION: return 15;
    case SM_CXSIZE: case SM_CYSIZE: return 18;
    case SM_CXSMSIZE: case SM_CYSMSIZE: return 13;
    case SM_CXMENUSIZE: case SM_CYMENUSIZE: return 18;
    case SM_CXMIN: case SM_CXMINTRACK: return 112;
    case SM_CYMIN: case SM_CYMINTRACK: return 27;
    case SM_CXMINIMIZED: return 160;
    case SM_CYMINIMIZED: return 24;
    case SM_CXDOUBLECLK: case SM_CYDOUBLECLK: return 4;
    case SM_CXDRAG: case SM_CYDRAG: return 4;
    case SM_CXMENUCHECK: case SM_CYMENUCHECK: return 13;
    case SM_MOUSEPRESENT: return 1;
    case SM_CMOUSEBUTTONS: return 3;
    case SM_SWAPBUTTON: case SM_DEBUG: case SM_MENUDROPALIGNMENT: case SM_CYKANJIWINDOW: return 0;
    }
    return 0;
}

DWORD WINAPI GetSysColor(int index) { return sysColor(index); }

HBRUSH WINAPI GetSysColorBrush(int index) {
    if (index < 0 || index >= kColourCount) return nullptr;
    Colours& c = colours();
    std::lock_guard<std::mutex> guard(c.lock);
    if (!c.brushes[index]) c.brushes[index] = CreateSolidBrush(c.values[index]);
    return c.brushes[index];
}

BOOL WINAPI SetSysColors(int count, const INT* elements, const COLORREF* values) {
    if (count < 0 || (count > 0 && (!elements || !values))) return FALSE;
    {
        Colours& c = colours();
        std::lock_guard<std::mutex> guard(c.lock);
        for (int i = 0; i < count; ++i) {
            int e = elements[i];
            if (e < 0 || e >= kColourCount) continue;
            c.values[e] = values[i] & 0xFFFFFF;
            // The old brush stays valid for whoever still holds it, as system brushes are
            // never deleted; a new one carries the new colour.
            c.brushes[e] = nullptr;
        }
    }
    SendMessage(HWND_BROADCAST, WM_SYSCOLORCHANGE, 0, 0);
    return TRUE;
}

BOOL WINAPI MessageBeep(UINT type) {
    ++beeps;
    lastBeep = type;
    return TRUE;
}

UINT win32BeepCount(UINT* lastType) {
    if (lastType) *lastType = lastBeep;
    return beeps;
}

// The system font's average character width and height, as Windows gives them.
DWORD WINAPI GetDialogBaseUnits(void) {
    static DWORD units = [] {
        HDC dc = CreateCompatibleDC(nullptr);
        SelectObject(dc, GetStockObject(SYSTEM_FONT));
        TEXTMETRIC tm{};
        GetTextMetrics(dc, &tm);
        DeleteDC(dc);
        return DWORD(MAKELONG(tm.tmAveCharWidth, tm.tmHeight));
    }();
    return units;
}
