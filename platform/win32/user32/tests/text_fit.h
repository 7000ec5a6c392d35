// Whether the texts of a window's labels and buttons are shown whole: translations are
// longer than the texts the layouts were drawn for.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>
#include <strings.h>

// Every label, button and group title among the children of `window` shows its whole text
// in the control's own font: a label that wraps its words within its lines, any other on
// one line (a check box or radio button beside its mark, a group title inside its frame's
// corners, a push button inside its edges). Labels that show values (SS_NOPREFIX, such as
// a path) are left out.
inline void expectTextsFit(HWND window) {
    for (HWND control = GetWindow(window, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
        char cls[32] = {}, text[512] = {};
        GetClassName(control, cls, sizeof cls);
        GetWindowText(control, text, sizeof text);
        const bool isStatic = !strcasecmp(cls, "Static"), isButton = !strcasecmp(cls, "Button");
        if (!text[0] || (!isStatic && !isButton)) continue;
        const LONG style = GetWindowLong(control, GWL_STYLE);
        const LONG kind = style & (isStatic ? 0x1F : 0x0F);
        const bool textKind = kind <= SS_RIGHT || kind == SS_SIMPLE || kind == SS_LEFTNOWORDWRAP;
        if (isStatic && ((style & SS_NOPREFIX) || !textKind)) continue;
        const bool mark = isButton && (kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX || kind == BS_RADIOBUTTON ||
                                       kind == BS_AUTORADIOBUTTON || kind == BS_3STATE || kind == BS_AUTO3STATE);
        const int margin = !isButton ? 0 : mark || kind == BS_GROUPBOX ? 16 : 6;
        const bool wraps = isStatic ? kind <= SS_RIGHT : (style & BS_MULTILINE) != 0;
        RECT client;
        GetClientRect(control, &client);
        RECT needed{0, 0, client.right - margin, 0};
        HDC dc = GetDC(control);
        HGDIOBJ old = SelectObject(dc, HGDIOBJ(SendMessage(control, WM_GETFONT, 0, 0)));
        DrawText(dc, text, -1, &needed, DT_CALCRECT | (wraps ? DT_WORDBREAK : DT_SINGLELINE));
        SelectObject(dc, old);
        ReleaseDC(control, dc);
        EXPECT_LE(needed.right + margin, client.right) << "\"" << win32AnsiToUtf8(text) << "\" is cut";
        if (wraps) {
            EXPECT_LE(needed.bottom, client.bottom) << "\"" << win32AnsiToUtf8(text) << "\" is cut below";
        }
    }
}
