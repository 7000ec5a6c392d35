// The standard controls' shared pieces and the registration of their classes.
#include "controls.h"

#include "classes.h"

#include <algorithm>

namespace user32 {

void attachControlState(HWND control, ControlState* state) {
    SetWindowLongPtr(control, 0, reinterpret_cast<LONG_PTR>(state));
}

void dropControlState(HWND control) {
    delete reinterpret_cast<ControlState*>(GetWindowLongPtr(control, 0));
    SetWindowLongPtr(control, 0, 0);
}

bool handleFontMessage(HWND control, ControlState& state, UINT message, WPARAM wParam, LPARAM lParam,
                       LRESULT& result) {
    if (message == WM_GETFONT) {
        result = reinterpret_cast<LRESULT>(state.font);
        return true;
    }
    if (message != WM_SETFONT) return false;
    state.font = reinterpret_cast<HFONT>(wParam);
    if (LOWORD(lParam)) InvalidateRect(control, nullptr, TRUE);
    result = 0;
    return true;
}

HBRUSH controlBrush(HWND control, HDC dc, UINT ctlColorMessage) {
    return controlBrushFrom(GetParent(control), control, dc, ctlColorMessage);
}

HBRUSH controlBrushFrom(HWND parent, HWND control, HDC dc, UINT ctlColorMessage) {
    WPARAM dcArg = reinterpret_cast<WPARAM>(dc);
    LPARAM controlArg = reinterpret_cast<LPARAM>(control);
    HBRUSH brush = nullptr;
    if (parent) brush = reinterpret_cast<HBRUSH>(SendMessage(parent, ctlColorMessage, dcArg, controlArg));
    if (!brush) brush = reinterpret_cast<HBRUSH>(DefWindowProc(control, ctlColorMessage, dcArg, controlArg));
    return brush;
}

void notifyParent(HWND control, WORD code) { notifyWindow(GetParent(control), control, code); }

void notifyWindow(HWND parent, HWND control, WORD code) {
    if (!parent) return;
    WORD id = WORD(GetWindowLongPtr(control, GWLP_ID));
    SendMessage(parent, WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(control));
}

HGDIOBJ selectControlFont(HDC dc, const ControlState& state) {
    return SelectObject(dc, state.font ? static_cast<HGDIOBJ>(state.font) : GetStockObject(SYSTEM_FONT));
}

int controlFontHeight(HWND control, const ControlState& state) {
    HDC dc = GetDC(control);
    HGDIOBJ old = selectControlFont(dc, state);
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    SelectObject(dc, old);
    ReleaseDC(control, dc);
    return std::max<int>(1, tm.tmHeight);
}

SIZE controlImageSize(HANDLE image, bool icon) {
    SIZE size{0, 0};
    if (!image) return size;
    BITMAP info{};
    if (!icon) {
        if (GetObject(static_cast<HBITMAP>(image), sizeof info, &info)) size = SIZE{info.bmWidth, info.bmHeight};
        return size;
    }
    ICONINFO parts{};
    if (!GetIconInfo(static_cast<HICON>(image), &parts)) return size;
    if (parts.hbmColor && GetObject(parts.hbmColor, sizeof info, &info)) {
        size = SIZE{info.bmWidth, info.bmHeight};
    } else if (parts.hbmMask && GetObject(parts.hbmMask, sizeof info, &info)) {
        size = SIZE{info.bmWidth, info.bmHeight / 2}; // the mask holds the AND and XOR rows
    }
    if (parts.hbmColor) DeleteObject(parts.hbmColor);
    if (parts.hbmMask) DeleteObject(parts.hbmMask);
    return size;
}

void drawControlImage(HDC dc, HANDLE image, bool icon, RECT area, bool centred) {
    SIZE size = controlImageSize(image, icon);
    if (!size.cx || !size.cy) return;
    int x = centred ? (area.left + area.right - size.cx) / 2 : area.left;
    int y = centred ? (area.top + area.bottom - size.cy) / 2 : area.top;
    if (icon) {
        DrawIcon(dc, x, y, static_cast<HICON>(image));
        return;
    }
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(source, image);
    BitBlt(dc, x, y, size.cx, size.cy, source, 0, 0, SRCCOPY);
    SelectObject(source, old);
    DeleteDC(source);
}

static void registerControl(const char* name, WNDPROC proc, UINT style, int background) {
    WNDCLASSEX wc{};
    wc.cbSize = sizeof wc;
    wc.style = style | CS_GLOBALCLASS;
    wc.lpfnWndProc = proc;
    wc.cbWndExtra = kControlExtraBytes;
    wc.hbrBackground = background ? reinterpret_cast<HBRUSH>(INT_PTR(background + 1)) : nullptr;
    wc.lpszClassName = name;
    registerSystemClass(wc);
}

void registerControlClasses() {
    registerControl("Button", buttonProc, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, 0);
    registerControl("Static", staticProc, CS_DBLCLKS, 0);
    registerControl("Edit", editProc, CS_DBLCLKS, 0);
    registerControl("ListBox", listBoxProc, CS_DBLCLKS, 0);
    registerControl("ScrollBar", scrollBarProc, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, 0);
    registerControl("ComboBox", comboBoxProc, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW | CS_PARENTDC, 0);
    registerControl("ComboLBox", comboListProc, CS_DBLCLKS | CS_SAVEBITS, 0);
}

} // namespace user32
