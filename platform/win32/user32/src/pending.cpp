#include "window_manager.h"
LRESULT WINAPI DefDlgProc(HWND w, UINT m, WPARAM wp, LPARAM lp) { return DefWindowProc(w, m, wp, lp); }
BOOL WINAPI IsDialogMessage(HWND, LPMSG) { return FALSE; }
