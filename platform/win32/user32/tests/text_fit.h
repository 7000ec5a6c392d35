// Whether the texts of a window's labels and buttons are shown whole: translations are
// longer than the texts the layouts were drawn for.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>
#include <strings.h>

// Every label, button and group title of the dialog shows its whole text on one line in
// the control's own font (a check box or radio button beside its mark, a group title
// inside its frame's corners, a push button inside its edges).
inline void expectTextsFit(HWND dialog) {
    for (HWND control = GetWindow(dialog, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
        char cls[32] = {}, text[256] = {};
        GetClassName(control, cls, sizeof cls);
        GetWindowText(control, text, sizeof text);
        if (!text[0] || (strcasecmp(cls, "Static") && strcasecmp(cls, "Button"))) continue;
        const LONG style = GetWindowLong(control, GWL_STYLE);
        if (!strcasecmp(cls, "Static") && (style & SS_NOPREFIX)) continue;  // a value (a path), not a label
        const LONG kind = style & 0x0F;  // the button kind
        int margin = 0;
        if (!strcasecmp(cls, "Button")) {
            const bool mark = kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX || kind == BS_RADIOBUTTON ||
                              kind == BS_AUTORADIOBUTTON || kind == BS_3STATE || kind == BS_AUTO3STATE;
            margin = mark || kind == BS_GROUPBOX ? 16 : 6;
        }
        HDC dc = GetDC(control);
        HGDIOBJ old = SelectObject(dc, HGDIOBJ(SendMessage(control, WM_GETFONT, 0, 0)));
        RECT needed{0, 0, 0, 0};
        DrawText(dc, text, -1, &needed, DT_CALCRECT | DT_SINGLELINE);
        SelectObject(dc, old);
        ReleaseDC(control, dc);
        RECT client;
        GetClientRect(control, &client);
        EXPECT_LE(needed.right + margin, client.right) << "\"" << win32AnsiToUtf8(text) << "\" is cut";
    }
}

