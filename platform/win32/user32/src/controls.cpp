// The standard controls' shared pieces and the registration of their classes.
#include "controls.h"

#include "classes.h"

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
    HWND parent = GetParent(control);
    WPARAM dcArg = reinterpret_cast<WPARAM>(dc);
    LPARAM controlArg = reinterpret_cast<LPARAM>(control);
    HBRUSH brush = nullptr;
    if (parent) brush = reinterpret_cast<HBRUSH>(SendMessage(parent, ctlColorMessage, dcArg, controlArg));
    if (!brush) brush = reinterpret_cast<HBRUSH>(DefWindowProc(control, ctlColorMessage, dcArg, controlArg));
    return brush;
}

void notifyParent(HWND control, WORD code) {
    HWND parent = GetParent(control);
    if (!parent) return;
    WORD id = WORD(GetWindowLongPtr(control, GWLP_ID));
    SendMessage(parent, WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(control));
}

HGDIOBJ selectControlFont(HDC dc, const ControlState& state) {
    return SelectObject(dc, state.font ? static_cast<HGDIOBJ>(state.font) : GetStockObject(SYSTEM_FONT));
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
}

} // namespace user32
