// A window for a person to try the presenter with: a menu bar and a context menu, moving
// and sizing by the frame, typing (shown in the window), a click counter, the clipboard
// (Edit > Copy puts the typed text on it, Edit > Paste takes text from other programs),
// a message box, and the standard controls' gallery (opened at the start, and again from
// File > Controls gallery). Run it on a display: `presenter_check`.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "controls_gallery.h"
#include "presenter/presenter.h"

namespace {

enum : UINT { kCopy = 1, kPaste, kMessage, kGallery, kExit };

std::string typed;
int clicks = 0;

HMENU makeMenuBar() {
    HMENU file = CreatePopupMenu();
    AppendMenu(file, MF_STRING, kGallery, "Controls &gallery...");
    AppendMenu(file, MF_STRING, kMessage, "&Message box...");
    AppendMenu(file, MF_SEPARATOR, 0, nullptr);
    AppendMenu(file, MF_STRING, kExit, "E&xit\tAlt+F4");
    HMENU edit = CreatePopupMenu();
    AppendMenu(edit, MF_STRING, kCopy, "&Copy");
    AppendMenu(edit, MF_STRING, kPaste, "&Paste");
    HMENU bar = CreateMenu();
    AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&File");
    AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(edit), "&Edit");
    return bar;
}

void copyTyped(HWND w) {
    if (!OpenClipboard(w)) return;
    EmptyClipboard();
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, typed.size() + 1);
    if (auto* bytes = static_cast<char*>(GlobalLock(block))) {
        memcpy(bytes, typed.c_str(), typed.size() + 1);
        GlobalUnlock(block);
        SetClipboardData(CF_TEXT, block);
    }
    CloseClipboard();
}

void pasteText(HWND w) {
    if (!OpenClipboard(w)) return;
    if (HANDLE data = GetClipboardData(CF_TEXT)) {
        if (auto* text = static_cast<const char*>(GlobalLock(data))) typed += text;
        GlobalUnlock(data);
    }
    CloseClipboard();
}

INT_PTR CALLBACK galleryProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        testwin::fillGallery(dialog);
        return TRUE;
    }
    if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        EndDialog(dialog, LOWORD(wParam));
        return TRUE;
    }
    return FALSE;
}

void openGallery(HWND owner) {
    testwin::TemplateWriter gallery = testwin::galleryTemplate();
    DialogBoxIndirect(nullptr, gallery.dialogTemplate(), owner, galleryProc);
}

void paint(HWND w) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(w, &ps);
    SetBkMode(dc, TRANSPARENT);
    char line[64];
    wsprintf(line, "Clicks: %d", clicks);
    TextOut(dc, 10, 10, line, lstrlen(line));
    std::string shown = "Typed: " + typed;
    TextOut(dc, 10, 30, shown.c_str(), int(shown.size()));
    const char* hint = "Right-click for a menu; drag the caption or the borders.";
    TextOut(dc, 10, 60, hint, lstrlen(hint));
    EndPaint(w, &ps);
}

LRESULT CALLBACK mainProc(HWND w, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: paint(w); return 0;
    case WM_LBUTTONDOWN: ++clicks; InvalidateRect(w, nullptr, TRUE); return 0;
    case WM_CHAR:
        if (wParam == '\b') { if (!typed.empty()) typed.pop_back(); }
        else if (wParam >= ' ') typed += char(wParam);
        InvalidateRect(w, nullptr, TRUE);
        return 0;
    case WM_CONTEXTMENU: {
        HMENU menu = GetSubMenu(GetMenu(w), 1);
        TrackPopupMenu(menu, TPM_LEFTALIGN, SHORT(LOWORD(lParam)), SHORT(HIWORD(lParam)), 0, w, nullptr);
        return 0;
    }
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case kCopy: copyTyped(w); break;
        case kPaste: pasteText(w); InvalidateRect(w, nullptr, TRUE); break;
        case kMessage: MessageBox(w, "The presenter shows this box.", "Presenter check", MB_OKCANCEL); break;
        case kGallery: openGallery(w); break;
        case kExit: DestroyWindow(w); break;
        }
        return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    }
    return DefWindowProc(w, message, wParam, lParam);
}

} // namespace

int main() {
    if (!presenterAttached()) {
        std::fprintf(stderr, "presenter_check: no display answers ($DISPLAY is not set or not reachable)\n");
        return 1;
    }
    WNDCLASS wc{};
    wc.lpfnWndProc = mainProc;
    wc.lpszClassName = "PresenterCheck";
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    RegisterClass(&wc);
    HWND w = CreateWindow("PresenterCheck", "Presenter check", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 80, 60, 520, 320,
                          nullptr, makeMenuBar(), nullptr, nullptr);
    if (!w) return 1;
    UpdateWindow(w);
    openGallery(w);
    MSG msg;
    while (GetMessage(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return 0;
}
