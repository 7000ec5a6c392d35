#include "window_manager.h"
#include "menu_tracking.h"
namespace user32 {
void destroyWindowMenus(Window*) {}
void drawMenuBar(Window*, HDC) {}
int menuBarHeight(const Window*) { return 0; }
void trackMenuBarFromKeyboard(Window*, char) {}
void trackMenuBarFromMouse(Window*, int, POINT) {}
}
HMENU WINAPI LoadMenu(HINSTANCE, LPCSTR) { return nullptr; }
BOOL WINAPI EndMenu(void) { return TRUE; }
LRESULT WINAPI DefDlgProc(HWND w, UINT m, WPARAM wp, LPARAM lp) { return DefWindowProc(w, m, wp, lp); }
BOOL WINAPI IsDialogMessage(HWND, LPMSG) { return FALSE; }
