// The toolbar window: its place along the parent (TB_AUTOSIZE, WM_SIZE), the mouse on its
// buttons (pressed while held over them, a click on release: check buttons toggle, group
// buttons take the check from their group, the parent gets WM_COMMAND), the tooltip of
// TBSTYLE_TOOLTIPS, and CreateToolbarEx.
#include <algorithm>

#include "control_classes.h"
#include "toolbar.h"
#include "tooltips.h"

namespace comctl {
namespace {

void sendToolbarNote(HWND toolbar, const ToolbarState& s, UINT code, int index) {
    NMTOOLBAR note{};
    if (index >= 0 && size_t(index) < s.buttons.size()) {
        note.iItem = s.buttons[size_t(index)].command;
        note.tbButton.iBitmap = s.buttons[size_t(index)].image;
        note.tbButton.idCommand = s.buttons[size_t(index)].command;
        note.tbButton.fsState = s.buttons[size_t(index)].state;
        note.tbButton.fsStyle = s.buttons[size_t(index)].style;
        note.tbButton.dwData = s.buttons[size_t(index)].data;
        note.tbButton.iString = s.buttons[size_t(index)].string;
    }
    // TB_SETPARENT may have named another window than the parent.
    note.hdr.hwndFrom = toolbar;
    note.hdr.idFrom = UINT_PTR(GetWindowLongPtr(toolbar, GWLP_ID));
    note.hdr.code = code;
    if (HWND target = toolbarNotifyWindow(toolbar, s))
        SendMessage(target, WM_NOTIFY, note.hdr.idFrom, reinterpret_cast<LPARAM>(&note));
}

void autosize(HWND toolbar, ToolbarState& s) {
    if (s.aligning) return;
    s.aligning = true;
    layoutToolbar(toolbar, s);
    alignBarToParent(toolbar, toolbarHeight(toolbar, s), CCS_TOP);
    layoutToolbar(toolbar, s);
    s.aligning = false;
    InvalidateRect(toolbar, nullptr, TRUE);
}

void click(HWND toolbar, ToolbarState& s, int index) {
    ToolbarButton& b = s.buttons[size_t(index)];
    int command = b.command;
    if ((b.style & TBSTYLE_CHECKGROUP) == TBSTYLE_CHECKGROUP) {
        SendMessage(toolbar, TB_CHECKBUTTON, WPARAM(command), MAKELONG(TRUE, 0));
    } else if (b.style & TBSTYLE_CHECK) {
        SendMessage(toolbar, TB_CHECKBUTTON, WPARAM(command), MAKELONG(!(b.state & TBSTATE_CHECKED), 0));
    }
    if (HWND target = toolbarNotifyWindow(toolbar, s))
        SendMessage(target, WM_COMMAND, MAKEWPARAM(WORD(command), 0), reinterpret_cast<LPARAM>(toolbar));
}

void toolbarButtonDown(HWND toolbar, ToolbarState& s, LPARAM lParam) {
    int index = toolbarButtonAt(s, POINT{short(LOWORD(lParam)), short(HIWORD(lParam))});
    if (index < 0 || !(s.buttons[size_t(index)].state & TBSTATE_ENABLED)) return;
    if (s.buttons[size_t(index)].style & TBSTYLE_DROPDOWN) {
        sendToolbarNote(toolbar, s, TBN_DROPDOWN, index);
        return;
    }
    s.pressed = index;
    s.pressedInside = true;
    SetCapture(toolbar);
    sendToolbarNote(toolbar, s, TBN_BEGINDRAG, index);
    InvalidateRect(toolbar, &s.buttons[size_t(index)].rect, TRUE);
    UpdateWindow(toolbar);
}

void toolbarButtonUp(HWND toolbar, ToolbarState& s, LPARAM lParam) {
    if (s.pressed < 0) return;
    int index = s.pressed;
    bool inside = toolbarButtonAt(s, POINT{short(LOWORD(lParam)), short(HIWORD(lParam))}) == index;
    s.pressed = -1;
    if (GetCapture() == toolbar) ReleaseCapture();
    InvalidateRect(toolbar, &s.buttons[size_t(index)].rect, TRUE);
    sendToolbarNote(toolbar, s, TBN_ENDDRAG, index);
    if (inside && size_t(index) < s.buttons.size() && (s.buttons[size_t(index)].state & TBSTATE_ENABLED))
        click(toolbar, s, index);
    UpdateWindow(toolbar);
}

void makeTooltip(HWND toolbar, ToolbarState& s) {
    s.tooltip = CreateWindowEx(WS_EX_TOPMOST, TOOLTIPS_CLASS, nullptr, WS_POPUP, 0, 0, 0, 0, toolbar, nullptr,
                               nullptr, nullptr);
    s.ownsTooltip = s.tooltip != nullptr;
}

LRESULT CALLBACK toolbarProc(HWND toolbar, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) user32::attachControlState(toolbar, new ToolbarState);
    ToolbarState* s = user32::controlState<ToolbarState>(toolbar);
    if (!s) return DefWindowProc(toolbar, message, wParam, lParam);
    LRESULT result = 0;
    if (user32::handleFontMessage(toolbar, *s, message, wParam, lParam, result)) {
        if (message == WM_SETFONT) toolbarChanged(toolbar, *s, true);
        return result;
    }
    if (handleToolbarMessage(toolbar, *s, message, wParam, lParam, result)) return result;
    if (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) relayToTooltip(s->tooltip, toolbar, message, wParam, lParam);
    switch (message) {
    case WM_CREATE:
        if (GetWindowLong(toolbar, GWL_STYLE) & TBSTYLE_TOOLTIPS) makeTooltip(toolbar, *s);
        autosize(toolbar, *s);
        return 0;
    case WM_DESTROY:
        if (s->ownsTooltip && s->tooltip && IsWindow(s->tooltip)) DestroyWindow(s->tooltip);
        s->tooltip = nullptr;
        for (ToolbarStrip& strip : s->strips)
            if (strip.owned) DeleteObject(strip.bitmap);
        s->strips.clear();
        break;
    case WM_NCDESTROY: user32::dropControlState(toolbar); break;
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = wParam ? reinterpret_cast<HDC>(wParam) : BeginPaint(toolbar, &ps);
        paintToolbar(toolbar, dc, *s);
        if (!wParam) EndPaint(toolbar, &ps);
        return 0;
    }
    case WM_SIZE: autosize(toolbar, *s); return 0;
    case TB_AUTOSIZE: autosize(toolbar, *s); return 0;
    case WM_LBUTTONDOWN: case WM_LBUTTONDBLCLK: toolbarButtonDown(toolbar, *s, lParam); return 0;
    case WM_MOUSEMOVE:
        if (s->pressed >= 0) {
            bool inside = toolbarButtonAt(*s, POINT{short(LOWORD(lParam)), short(HIWORD(lParam))}) == s->pressed;
            if (inside != s->pressedInside) {
                s->pressedInside = inside;
                InvalidateRect(toolbar, &s->buttons[size_t(s->pressed)].rect, TRUE);
                UpdateWindow(toolbar);
            }
        }
        return 0;
    case WM_LBUTTONUP: toolbarButtonUp(toolbar, *s, lParam); return 0;
    case WM_CAPTURECHANGED:
        if (reinterpret_cast<HWND>(lParam) != toolbar && s->pressed >= 0) {
            InvalidateRect(toolbar, &s->buttons[size_t(s->pressed)].rect, TRUE);
            s->pressed = -1;
        }
        return 0;
    case WM_NOTIFY: {
        // The tooltip asks the toolbar for a button's text: the toolbar's parent answers.
        const NMHDR* note = reinterpret_cast<const NMHDR*>(lParam);
        if (note && note->hwndFrom == s->tooltip)
            if (HWND target = toolbarNotifyWindow(toolbar, *s)) return SendMessage(target, WM_NOTIFY, wParam, lParam);
        return 0;
    }
    case WM_ENABLE: InvalidateRect(toolbar, nullptr, TRUE); return 0;
    }
    return DefWindowProc(toolbar, message, wParam, lParam);
}

bool registerToolbar() { return registerControlClass(TOOLBARCLASSNAME, toolbarProc, CS_DBLCLKS); }

const ControlClass toolbarClass(registerToolbar);

} // namespace

void toolbarChanged(HWND toolbar, ToolbarState& s, bool relayout) {
    if (relayout) {
        int before = s.rows;
        layoutToolbar(toolbar, s);
        // The bar follows its rows (and button height) when it sizes itself.
        RECT r;
        GetClientRect(toolbar, &r);
        if (s.rows != before || r.bottom != toolbarHeight(toolbar, s)) autosize(toolbar, s);
    }
    InvalidateRect(toolbar, nullptr, TRUE);
}

} // namespace comctl

extern "C" {

HWND WINAPI CreateToolbarEx(HWND parent, DWORD style, UINT id, int bitmaps, HINSTANCE bitmapInstance,
                            UINT_PTR bitmapId, LPCTBBUTTON buttons, int buttonCount, int buttonWidth,
                            int buttonHeight, int bitmapWidth, int bitmapHeight, UINT buttonStructSize) {
    InitCommonControls();
    HWND toolbar = CreateWindowEx(0, TOOLBARCLASSNAME, nullptr, style, 0, 0, 100, 30, parent,
                                  reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), nullptr, nullptr);
    if (!toolbar) return nullptr;
    SendMessage(toolbar, TB_BUTTONSTRUCTSIZE, buttonStructSize, 0);
    if (bitmapWidth > 0 && bitmapHeight > 0)
        SendMessage(toolbar, TB_SETBITMAPSIZE, 0, MAKELONG(WORD(bitmapWidth), WORD(bitmapHeight)));
    if (buttonWidth > 0 && buttonHeight > 0)
        SendMessage(toolbar, TB_SETBUTTONSIZE, 0, MAKELONG(WORD(buttonWidth), WORD(buttonHeight)));
    if (bitmaps > 0) {
        TBADDBITMAP add{bitmapInstance, bitmapId};
        if (SendMessage(toolbar, TB_ADDBITMAP, WPARAM(bitmaps), reinterpret_cast<LPARAM>(&add)) < 0) {
            DestroyWindow(toolbar);
            return nullptr;
        }
    }
    if (buttons && buttonCount > 0)
        SendMessage(toolbar, TB_ADDBUTTONS, WPARAM(buttonCount), reinterpret_cast<LPARAM>(buttons));
    return toolbar;
}

// Loads a bitmap resource and replaces its colours: by the caller's map, or the four
// greys of button pictures by the system's button colours.
HBITMAP WINAPI CreateMappedBitmap(HINSTANCE instance, INT_PTR bitmapId, UINT, LPCOLORMAP colorMap, int mapCount) {
    HBITMAP loaded = LoadBitmap(instance, MAKEINTRESOURCE(bitmapId));
    if (!loaded) return nullptr;
    const COLORMAP standard[] = {
        {RGB(0, 0, 0), GetSysColor(COLOR_BTNTEXT)},
        {RGB(128, 128, 128), GetSysColor(COLOR_BTNSHADOW)},
        {RGB(192, 192, 192), GetSysColor(COLOR_BTNFACE)},
        {RGB(255, 255, 255), GetSysColor(COLOR_BTNHIGHLIGHT)},
    };
    const COLORMAP* map = colorMap && mapCount > 0 ? colorMap : standard;
    int count = colorMap && mapCount > 0 ? mapCount : 4;
    bool identity = true;
    for (int i = 0; i < count; ++i) identity = identity && map[i].from == map[i].to;
    if (identity) return loaded;
    BITMAP info{};
    GetObject(loaded, sizeof info, &info);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, loaded);
    for (int y = 0; y < info.bmHeight; ++y)
        for (int x = 0; x < info.bmWidth; ++x) {
            COLORREF c = GetPixel(dc, x, y);
            for (int i = 0; i < count; ++i)
                if (c == map[i].from) {
                    SetPixel(dc, x, y, map[i].to);
                    break;
                }
        }
    SelectObject(dc, old);
    DeleteDC(dc);
    return loaded;
}

} // extern "C"
