// Pictures from rows of letters (see pixel_patterns.h).
#include "pixel_patterns.h"

namespace user32 {

void drawPattern(HDC dc, int x, int y, const char* const* rows, int count, COLORREF ink) {
    for (int r = 0; r < count; ++r)
        for (int c = 0; rows[r][c]; ++c) {
            int colour = -1;
            switch (rows[r][c]) {
            case 'S': colour = COLOR_BTNSHADOW; break;
            case 'D': colour = COLOR_3DDKSHADOW; break;
            case 'H': colour = COLOR_BTNHIGHLIGHT; break;
            case 'L': colour = COLOR_3DLIGHT; break;
            case 'W': colour = COLOR_WINDOW; break;
            case 'F': colour = COLOR_BTNFACE; break;
            case 'X': colour = COLOR_WINDOWTEXT; break;
            case 'G': colour = COLOR_GRAYTEXT; break;
            case '#':
                if (ink != CLR_INVALID) SetPixel(dc, x + c, y + r, ink);
                continue;
            }
            if (colour >= 0) SetPixel(dc, x + c, y + r, GetSysColor(colour));
        }
}

} // namespace user32
