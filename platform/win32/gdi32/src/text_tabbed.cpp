// TabbedTextOut: a line of text whose tabs jump to tab stops, and its extent.
#include <algorithm>

#include "text.h"

using namespace gdi32;

namespace {
// The next stop after device offset `w` from the origin: the given stops in order, then,
// past the last (or with none), multiples of the last distance (or of eight average
// character widths).
int nextStop(int w, int nStops, const INT* stops, int defaultStop) {
    if (nStops <= 1) {
        int step = (nStops == 1 && stops && stops[0] > 0) ? stops[0] : defaultStop;
        return (w / step + 1) * step;
    }
    for (int i = 0; i < nStops; ++i)
        if (stops[i] > w) return stops[i];
    int step = std::max(1, stops[nStops - 1] - (nStops > 1 ? stops[nStops - 2] : 0));
    int last = stops[nStops - 1];
    return last + ((w - last) / step + 1) * step;
}
} // namespace

LONG WINAPI TabbedTextOut(HDC hdc, int x, int y, LPCSTR text, int count, int nStops, const INT* stops, int origin) {
    DeviceContext* dc = findDC(hdc);
    if (!dc || !text || count < 0) return 0;
    std::shared_ptr<RealFont> f = currentFont(*dc);
    if (!f) return 0;
    if (nStops < 0 || (nStops > 0 && !stops)) nStops = 0;
    int defaultStop = std::max(1, 8 * f->aveCharWidth);
    // Positions are worked out in logical units along x; under MM_TEXT they are pixels.
    POINT start = dc->toDevice(POINT{x, y});
    POINT org = dc->toDevice(POINT{origin, y});
    int pen = start.x - org.x; // device offset from the tab origin
    int first = pen;
    int i = 0;
    while (i <= count) {
        int j = i;
        while (j < count && text[j] != '\t') ++j;
        if (j > i) {
            POINT p = dc->toLogical(POINT{org.x + pen, start.y});
            ExtTextOut(hdc, p.x, p.y, 0, nullptr, text + i, UINT(j - i), nullptr);
            pen += totalAdvance(deviceAdvances(*dc, *f, text + i, j - i, nullptr));
        }
        if (j >= count) break;
        pen = nextStop(pen, nStops, stops, defaultStop);
        i = j + 1;
    }
    int width = std::max(0, pen - first);
    return LONG(MAKELONG(WORD(width), WORD(f->height())));
}
