// font_preview: draws every character of the engine's stroke font, as the engine draws it,
// into a PNG: 16 characters a row from 0x20 to 0xFF, each row headed by its first code.
//
//   font_preview OUTPUT.png [HEIGHT]     (HEIGHT: character height in pixels, default 48)
#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "gdi32/surface.h"
#include "sketch/sketch.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png [HEIGHT]\n", argv[0]);
        return 2;
    }
    int height = argc > 2 ? std::atoi(argv[2]) : 48;
    if (height < 8 || height > 2000) height = 48;
    const int cell = height + height / 2, columns = 16, rows = 14, margin = 4 * cell;
    const int width = margin + columns * cell, total = (rows + 1) * cell;

    HDC screen = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, total);
    DeleteDC(screen);
    HGDIOBJ old = SelectObject(dc, bitmap);
    PatBlt(dc, 0, 0, width, total, WHITENESS);
    // One logical unit per pixel, y upwards as the engine draws.
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExtEx(dc, 1, -1, nullptr);
    SetViewportExtEx(dc, 1, 1, nullptr);
    SetViewportOrgEx(dc, 0, total, nullptr);

    // EG_TextString draws at size x 8 units high.
    const WORD size = WORD(height / 8);
    for (int row = 0; row < rows; ++row) {
        int baseline = total - (row + 1) * cell - height / 4;
        char label[8];
        std::snprintf(label, sizeof label, "%02X", 0x20 + row * columns);
        POINT at{cell / 4, baseline};
        EG_TextString(dc, label, &at, size, 0);
        for (int column = 0; column < columns; ++column) {
            char text[2] = {char(0x20 + row * columns + column), 0};
            POINT p{margin + column * cell, baseline};
            EG_TextString(dc, text, &p, size, 0);
        }
    }
    SetMapMode(dc, MM_TEXT);
    SetViewportOrgEx(dc, 0, 0, nullptr);
    bool written = gdi32::writeDCToPng(dc, argv[1]);
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    if (!written) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
