// Progress and wait windows. The caller's loop keeps the windows alive through the message
// pump inside GaugeUpdate and GaugeQueryAbort.
#include "langset_internal.h"

#include <commctrl.h>
#include <cstdio>
#include <cstring>

namespace langset {
namespace {

constexpr WORD progressTemplate = 404, waitTemplate = 405;
constexpr int textControl = 302, barControl = 300, percentControl = 304, animationControl = 1008, buttonControl = 2;

HINSTANCE ownModule() { return state().instances.empty() ? nullptr : state().instances[0]; }

// The record of a handle when it carries the signature, locked; null otherwise.
GaugeRecord* lockRecord(HLOCAL gauge) {
    if (!gauge || LocalSize(gauge) < sizeof(GaugeRecord)) return nullptr;
    auto* record = static_cast<GaugeRecord*>(LocalLock(gauge));
    if (record && record->signature != GAUGE_SIGNATURE) {
        LocalUnlock(gauge);
        return nullptr;
    }
    return record;
}

// Dispatches the calling thread's pending messages. A quit message ends the pump and is
// posted again, so that the caller's own loop still sees it.
void pumpMessages(HWND gaugeWindow) {
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            PostQuitMessage(int(msg.wParam));
            return;
        }
        if (gaugeWindow && IsDialogMessage(gaugeWindow, &msg)) continue;  // Escape reaches the button
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

void showPercentage(const GaugeRecord& record, WORD position) {
    const int span = int(record.maximum) - int(record.minimum);
    const int percent = span == 0 ? 0 : (int(position) - int(record.minimum)) * 100 / span;
    char text[16];
    std::snprintf(text, sizeof text, "%d%%", percent);
    SetDlgItemText(record.window, percentControl, text);
}

// Centres `window` over its parent's client area (the desktop without a parent), moved
// without repainting.
void centreWindow(HWND window, int shift = 0) {
    HWND parent = GetParent(window);
    RECT area{};
    if (parent) {
        GetClientRect(parent, &area);
        MapWindowPoints(parent, nullptr, reinterpret_cast<POINT*>(&area), 2);
    } else {
        GetWindowRect(GetDesktopWindow(), &area);
    }
    RECT own{};
    GetWindowRect(window, &own);
    const int width = own.right - own.left, height = own.bottom - own.top;
    const int x = (area.left + area.right) / 2 - width / 2;
    const int y = (area.top + area.bottom) / 2 - height / 2 + shift;
    MoveWindow(window, x, y, width, height, FALSE);
}

INT_PTR CALLBACK GaugeDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_COMMAND && LOWORD(wParam) == buttonControl && HIWORD(wParam) == 0) {
        HLOCAL gauge = reinterpret_cast<HLOCAL>(GetWindowLongPtr(window, GWLP_USERDATA));
        if (GaugeRecord* record = lockRecord(gauge)) {
            record->abort = 1;
            LocalUnlock(gauge);
        }
        return TRUE;
    }
    return FALSE;
}

// The steps both kinds share: the record, the owner, the dialog from a copy of its
// template with or without a title bar, and the texts.
HLOCAL createGauge(WORD templateId, LPCSTR caption, LPCSTR text, LPCSTR buttonText, GaugeRecord*& record) {
    HLOCAL gauge = LocalAlloc(LHND, sizeof(GaugeRecord));
    record = gauge ? static_cast<GaugeRecord*>(LocalLock(gauge)) : nullptr;
    if (!record) {
        if (gauge) LocalFree(gauge);
        return nullptr;
    }
    record->signature = GAUGE_SIGNATURE;
    EnumWindows(GaugeEnumWindowsProc, reinterpret_cast<LPARAM>(record));

    HWND window = nullptr;
    HRSRC found = FindResource(ownModule(), MAKEINTRESOURCE(templateId), RT_DIALOG);
    const DWORD size = found ? SizeofResource(ownModule(), found) : 0;
    const void* bytes = found ? LockResource(LoadResource(ownModule(), found)) : nullptr;
    HGLOBAL copy = bytes && size >= 4 ? GlobalAlloc(GMEM_FIXED, size) : nullptr;
    if (auto* p = copy ? static_cast<uint8_t*>(GlobalLock(copy)) : nullptr) {
        std::memcpy(p, bytes, size);
        DWORD style = 0;
        std::memcpy(&style, p, 4);
        style = caption ? (style | WS_CAPTION) : (style & ~DWORD(WS_CAPTION));
        std::memcpy(p, &style, 4);
        window = CreateDialogIndirectParam(ownModule(), reinterpret_cast<LPCDLGTEMPLATE>(p), record->owner, GaugeDlgProc, 0);
        GlobalUnlock(copy);
    }
    if (copy) GlobalFree(copy);
    if (!window) {
        LocalUnlock(gauge);
        LocalFree(gauge);
        record = nullptr;
        return nullptr;
    }
    record->window = window;
    SetWindowLongPtr(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(gauge));
    if (caption) SetWindowText(window, caption);
    if (text) SetDlgItemText(window, textControl, text);
    if (buttonText) {
        SetDlgItemText(window, buttonControl, buttonText);
        ShowWindow(GetDlgItem(window, buttonControl), SW_SHOW);
    }
    return gauge;
}

void showGauge(const GaugeRecord& record) {
    if (record.owner) EnableWindow(record.owner, FALSE);
    centreWindow(record.window);
    ShowWindow(record.window, SW_SHOW);
    UpdateWindow(record.window);
}

} // namespace
} // namespace langset

using namespace langset;

extern "C" {

BOOL CALLBACK GaugeEnumWindowsProc(HWND window, LPARAM param) {
    auto* record = reinterpret_cast<GaugeRecord*>(param);
    if (!record) return FALSE;
    if (GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId() && window == GetActiveWindow()) {
        record->owner = window;
        return FALSE;
    }
    return TRUE;
}

HLOCAL GaugeCreate(LPCSTR caption, LPCSTR text, LPCSTR buttonText, BOOL showPercent, UINT minimum, UINT maximum,
                   UINT position) {
    GaugeRecord* record = nullptr;
    HLOCAL gauge = createGauge(progressTemplate, caption, text, buttonText, record);
    if (!gauge) return nullptr;
    record->minimum = WORD(minimum);
    record->maximum = WORD(maximum);
    record->showPercentage = showPercent ? 1 : 0;
    HWND bar = GetDlgItem(record->window, barControl);
    SendMessage(bar, PBM_SETRANGE, 0, MAKELPARAM(record->minimum, record->maximum));
    SendMessage(bar, PBM_SETPOS, WORD(position), 0);
    if (record->showPercentage) showPercentage(*record, WORD(position));
    showGauge(*record);
    LocalUnlock(gauge);
    return gauge;
}

HLOCAL GaugeWaitCreate(LPCSTR caption, LPCSTR text, LPCSTR buttonText, UINT kind) {
    GaugeRecord* record = nullptr;
    HLOCAL gauge = createGauge(waitTemplate, caption, text, buttonText, record);
    if (!gauge) return nullptr;
    HWND animation = GetDlgItem(record->window, animationControl);
    const WORD clip = kind == 1 ? 102 : kind == 2 ? 104 : 0;
    if (clip) SendMessage(animation, ACM_OPEN, reinterpret_cast<WPARAM>(ownModule()), reinterpret_cast<LPARAM>(MAKEINTRESOURCE(clip)));
    showGauge(*record);
    if (clip) SendMessage(animation, ACM_PLAY, WPARAM(UINT(-1)), MAKELPARAM(0, 0xFFFF));
    LocalUnlock(gauge);
    return gauge;
}

BOOL GaugeUpdate(HLOCAL gauge, LPCSTR text, UINT position) {
    GaugeRecord* record = lockRecord(gauge);
    if (!record) return FALSE;
    const HWND window = record->window;
    LocalUnlock(gauge);
    pumpMessages(window);
    record = lockRecord(gauge);  // the pump may have run anything, a GaugeDelete included
    if (!record) return FALSE;
    if (text) SetDlgItemText(record->window, textControl, text);
    SendMessage(GetDlgItem(record->window, barControl), PBM_SETPOS, WORD(position), 0);
    if (record->showPercentage) showPercentage(*record, WORD(position));
    LocalUnlock(gauge);
    return TRUE;
}

BOOL GaugeQueryAbort(HLOCAL gauge) {
    GaugeRecord* record = lockRecord(gauge);
    if (!record) return FALSE;
    const HWND window = record->window;
    LocalUnlock(gauge);
    pumpMessages(window);
    record = lockRecord(gauge);
    if (!record) return FALSE;
    const BOOL abort = record->abort ? TRUE : FALSE;
    LocalUnlock(gauge);
    return abort;
}

HWND GaugeGetHwnd(HLOCAL gauge) {
    GaugeRecord* record = lockRecord(gauge);
    if (!record) return nullptr;
    HWND window = record->window;
    LocalUnlock(gauge);
    return window;
}

BOOL GaugeDelete(HLOCAL gauge) {
    GaugeRecord* record = lockRecord(gauge);
    if (!record) return FALSE;
    if (record->owner) {
        EnableWindow(record->owner, TRUE);
        UpdateWindow(record->owner);
    }
    DestroyWindow(record->window);
    std::memset(record, 0, sizeof *record);
    LocalUnlock(gauge);
    LocalFree(gauge);
    return TRUE;
}

} // extern "C"
