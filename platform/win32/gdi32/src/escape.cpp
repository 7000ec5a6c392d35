// Escape: the old driver escapes a program may still ask about. Only the queries are
// answered; any other escape is "not supported" (0).
#include <cstring>

#include "dc.h"

using namespace gdi32;

int WINAPI Escape(HDC hdc, int escape, int cbInput, LPCSTR input, LPVOID output) {
    DeviceContext* dc = findDC(hdc);
    if (!dc) return -1;
    auto supported = [](int e) { return e == QUERYESCSUPPORT || e == GETPHYSPAGESIZE || e == GETPRINTINGOFFSET; };
    switch (escape) {
    case QUERYESCSUPPORT: {
        int asked = 0;
        if (!input || cbInput < int(sizeof(int))) return 0;
        std::memcpy(&asked, input, sizeof asked);
        return supported(asked) ? 1 : 0;
    }
    case GETPHYSPAGESIZE:
    case GETPRINTINGOFFSET: {
        if (!output) return -1;
        POINT p{0, 0};
        if (escape == GETPHYSPAGESIZE) p = POINT{GetDeviceCaps(hdc, PHYSICALWIDTH), GetDeviceCaps(hdc, PHYSICALHEIGHT)};
        else p = POINT{GetDeviceCaps(hdc, PHYSICALOFFSETX), GetDeviceCaps(hdc, PHYSICALOFFSETY)};
        std::memcpy(output, &p, sizeof p);
        return 1;
    }
    default: return 0;
    }
}
