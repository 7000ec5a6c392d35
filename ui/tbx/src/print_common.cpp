// Shared helpers of printing and RTF output.
#include "print_common.h"

namespace tbx {

std::optional<std::vector<int>> printedLines(int count, const SHORT* list, int total) {
    std::vector<int> lines;
    if (count <= 0) {
        for (int i = 0; i < total; ++i) lines.push_back(i);
        return lines;
    }
    if (!list) return std::nullopt;
    for (int i = 0; i < count; ++i) {
        if (list[i] < 0 || list[i] >= total) return std::nullopt;
        lines.push_back(list[i]);
    }
    return lines;
}

int screenPixelsPerInch(Table* t, bool vertical) {
    HDC dc = GetDC(t->hwnd);
    const int ppi = GetDeviceCaps(dc, vertical ? LOGPIXELSY : LOGPIXELSX);
    ReleaseDC(t->hwnd, dc);
    return ppi > 0 ? ppi : 96;
}

std::string printedText(Table* t, int row, int col) {
    LoadedValue v;
    loadValue(t, row, col, &v);
    return valueToText(t, row, col, v, true, true);
}

} // namespace tbx
