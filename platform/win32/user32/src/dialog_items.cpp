// The dialog item calls: controls by id, their text and numbers, messages to them, and
// check states through the button messages.
#include "dialog_state.h"

#include <cctype>
#include <climits>
#include <cstdio>

using namespace user32;

HWND WINAPI GetDlgItem(HWND dialog, int id) {
    Window* d = findWindow(dialog);
    if (!d) return nullptr;
    for (Window* c : d->children)
        if (isChild(c) && int(c->id) == id) return c->handle;
    SetLastError(ERROR_CONTROL_ID_NOT_FOUND);
    return nullptr;
}

BOOL WINAPI SetDlgItemText(HWND dialog, int id, LPCSTR text) {
    HWND item = GetDlgItem(dialog, id);
    return item && SetWindowText(item, text);
}

UINT WINAPI GetDlgItemText(HWND dialog, int id, LPSTR text, int size) {
    if (text && size > 0) text[0] = 0;
    HWND item = GetDlgItem(dialog, id);
    return item ? UINT(GetWindowText(item, text, size)) : 0;
}

BOOL WINAPI SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned) {
    char text[16];
    if (isSigned) snprintf(text, sizeof text, "%d", int(value));
    else snprintf(text, sizeof text, "%u", value);
    return SetDlgItemText(dialog, id, text);
}

// Leading and trailing blanks are allowed, a sign only when signed; anything else, or a
// value out of range, is no number (translated FALSE, result 0).
UINT WINAPI GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned) {
    if (translated) *translated = FALSE;
    char text[64];
    if (!GetDlgItem(dialog, id)) return 0;
    GetDlgItemText(dialog, id, text, sizeof text);
    const char* p = text;
    while (*p == ' ') ++p;
    bool negative = false;
    if (isSigned && (*p == '-' || *p == '+')) negative = *p++ == '-';
    if (!isdigit(static_cast<unsigned char>(*p))) return 0;
    unsigned long long value = 0;
    while (isdigit(static_cast<unsigned char>(*p))) {
        value = value * 10 + unsigned(*p++ - '0');
        if (value > 0xFFFFFFFFull) return 0;
    }
    while (*p == ' ') ++p;
    if (*p) return 0;
    if (isSigned && value > (negative ? 0x80000000ull : 0x7FFFFFFFull)) return 0;
    if (translated) *translated = TRUE;
    return negative ? UINT(-(long long)value) : UINT(value);
}

LRESULT WINAPI SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND item = GetDlgItem(dialog, id);
    return item ? SendMessage(item, message, wParam, lParam) : 0;
}

BOOL WINAPI CheckDlgButton(HWND dialog, int id, UINT check) {
    HWND item = GetDlgItem(dialog, id);
    if (!item) return FALSE;
    SendMessage(item, BM_SETCHECK, check, 0);
    return TRUE;
}

UINT WINAPI IsDlgButtonChecked(HWND dialog, int id) { return UINT(SendDlgItemMessage(dialog, id, BM_GETCHECK, 0, 0)); }

BOOL WINAPI CheckRadioButton(HWND dialog, int first, int last, int check) {
    if (!findWindow(dialog)) return FALSE;
    for (int id = first; id <= last; ++id) SendDlgItemMessage(dialog, id, BM_SETCHECK, id == check ? BST_CHECKED : BST_UNCHECKED, 0);
    return TRUE;
}
