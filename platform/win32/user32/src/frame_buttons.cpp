// The glyphs of the frame buttons, drawn with lines so that they scale with nothing and
// look the same on the caption and on the menu bar.
#include "frame_buttons.h"

#include "pixel_patterns.h"

namespace user32 {

void paintLine(HDC dc, COLORREF colour, int x1, int y1, int x2, int y2) {
    HPEN pen = CreatePen(PS_SOLID, 1, colour);
    HGDIOBJ old = SelectObject(dc, pen);
    MoveToEx(dc, x1, y1, nullptr);
    LineTo(dc, x2, y2);
    SelectObject(dc, old);
    DeleteObject(pen);
}

namespace {

void box(HDC dc, COLORREF colour, RECT r) {
    HBRUSH brush = CreateSolidBrush(colour);
    FrameRect(dc, &r, brush);
    DeleteObject(brush);
    paintLine(dc, colour, r.left, r.top + 1, r.right, r.top + 1); // the title bar of the little window
}

// The glyph centred on (cx, cy).
void glyphAt(HDC dc, FrameGlyph glyph, int cx, int cy, COLORREF colour) {
    switch (glyph) {
    case FrameGlyph::Close:
        for (int i = -3; i <= 3; ++i) {
            paintLine(dc, colour, cx + i, cy + i, cx + i + 2, cy + i);
            paintLine(dc, colour, cx + i, cy - i, cx + i + 2, cy - i);
        }
        break;
    case FrameGlyph::Maximize: box(dc, colour, RECT{cx - 4, cy - 4, cx + 5, cy + 4}); break;
    case FrameGlyph::Restore:
        // Two little windows, the front one lower left.
        box(dc, colour, RECT{cx - 2, cy - 5, cx + 5, cy + 1});
        {
            RECT back{cx - 4, cy - 2, cx + 3, cy + 4};
            FillRect(dc, &back, GetSysColorBrush(COLOR_BTNFACE));
            box(dc, colour, back);
        }
        break;
    case FrameGlyph::Minimize:
        paintLine(dc, colour, cx - 3, cy + 3, cx + 3, cy + 3);
        paintLine(dc, colour, cx - 3, cy + 4, cx + 3, cy + 4);
        break;
    case FrameGlyph::Help: {
        static const char* const questionMark[] = {
            ".####.", "##..##", "....##", "...##.", "..##..", "..##..", "......", "..##..", "..##..",
        };
        drawPattern(dc, cx - 2, cy - 4, questionMark, 9, colour);
        break;
    }
    }
}

} // namespace

void drawFrameButton(HDC dc, RECT r, FrameGlyph glyph, bool pushed, bool grayed) {
    if (IsRectEmpty(&r)) return;
    FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
    DrawEdge(dc, &r, pushed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    int cx = (r.left + r.right) / 2 - 1, cy = (r.top + r.bottom) / 2 - 1;
    if (pushed) ++cx, ++cy;
    if (grayed) {
        glyphAt(dc, glyph, cx + 1, cy + 1, GetSysColor(COLOR_BTNHIGHLIGHT));
        glyphAt(dc, glyph, cx, cy, GetSysColor(COLOR_BTNSHADOW));
        return;
    }
    glyphAt(dc, glyph, cx, cy, GetSysColor(COLOR_BTNTEXT));
}

void drawWindowIcon(HDC dc, RECT r, HWND window) {
    constexpr WPARAM smallIcon = 0, bigIcon = 1; // WM_GETICON's ICON_SMALL and ICON_BIG
    HICON icon = nullptr;
    if (IsWindow(window)) {
        icon = reinterpret_cast<HICON>(SendMessage(window, WM_GETICON, smallIcon, 0));
        if (!icon) icon = reinterpret_cast<HICON>(GetClassLongPtr(window, GCL_HICONSM));
        if (!icon) icon = reinterpret_cast<HICON>(SendMessage(window, WM_GETICON, bigIcon, 0));
        if (!icon) icon = reinterpret_cast<HICON>(GetClassLongPtr(window, GCL_HICON));
    }
    if (!icon) icon = LoadIcon(nullptr, IDI_APPLICATION);
    int size = GetSystemMetrics(SM_CXSMICON);
    DrawIconEx(dc, r.left + (r.right - r.left - size) / 2, r.top + (r.bottom - r.top - size) / 2, icon, size, size, 0,
               nullptr, DI_NORMAL);
}

} // namespace user32
