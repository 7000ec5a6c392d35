// Drawing one value into a rectangle and drawing a style's borders: shared by the
// window's painting and by printing.
#include "tbx_internal.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tbx {

bool drawValue(Table* t, int row, int col, HDC dc, const RECT* rect, const Style* given, HBRUSH under) {
    LoadedValue v;
    loadValue(t, row, col, &v);
    const int type = v.present ? v.header.type : 0;
    if (type == TBFT_OWNERDRAW) {
        TBFDRAWITEM item{dc, rect->left, rect->top, rect->right, rect->bottom, row, col, v.header.itemData};
        const int saved = SaveDC(dc);
        SetBkMode(dc, TRANSPARENT);
        callUserProc(t, TBFU_DRAWCELL, reinterpret_cast<LPARAM>(t->hwnd), reinterpret_cast<LPARAM>(&item));
        RestoreDC(dc, saved);
        return true;
    }
    Style resolved;
    if (!given) {
        resolveStyle(t, row, col, &resolved, type);
        given = &resolved;
    }
    SetBrushOrgEx(dc, 0, 0, nullptr);
    if (given->background && given->background != under) FillRect(dc, rect, given->background);
    if (type == TBFT_BITMAP) {
        uint32_t handle;
        memcpy(&handle, v.header.data, sizeof handle);
        HBITMAP bitmap = reinterpret_cast<HBITMAP>(uintptr_t(handle));
        BITMAP info{};
        if (!GetObject(bitmap, sizeof info, &info)) return true;
        const int roomX = rect->right - rect->left, roomY = rect->bottom - rect->top;
        int x = rect->left, y = rect->top;
        if (given->textFormat & DT_CENTER) x += std::max(roomX - int(info.bmWidth), 0) / 2;
        if (given->textFormat & DT_VCENTER) y += std::max(roomY - int(info.bmHeight), 0) / 2;
        HDC source = CreateCompatibleDC(dc);
        HGDIOBJ old = SelectObject(source, bitmap);
        BitBlt(dc, x, y, std::min(int(info.bmWidth), roomX), std::min(int(info.bmHeight), roomY), source, 0, 0,
               SRCCOPY);
        SelectObject(source, old);
        DeleteDC(source);
        return true;
    }
    const std::string text = valueToText(t, row, col, v, true, false);
    if (text.empty()) return true;
    const int mode = SetBkMode(dc, TRANSPARENT);
    const COLORREF colour = SetTextColor(dc, given->textColor);
    HGDIOBJ font = given->font ? SelectObject(dc, given->font) : nullptr;
    RECT box = *rect;
    DrawText(dc, text.c_str(), int(text.size()), &box, given->textFormat);
    if (font) SelectObject(dc, font);
    SetTextColor(dc, colour);
    SetBkMode(dc, mode);
    return true;
}

namespace {

} // namespace

void drawBorders(HDC dc, const RECT* r, const Style& style, float sx, float sy) {
    if (!(style.mask & TBFM_BORDERS)) return;
    const int width = std::max(int(std::min(sx, sy)) / 3, 1);
    const int g = int(sy), w = int(sx), g2 = int(2 * sy), w2 = int(2 * sx);
    for (int side = 0; side < 4; ++side) {
        const uint8_t b = style.borders[side];
        if (!b) continue;
        const int kind = (b & TBFB_SINGLE) ? 1 : (b & TBFB_DOUBLE) ? 2 : (b & TBFB_THICK) ? 3 : 0;
        if (!kind) continue;
        const int pattern = (b & TBFB_DASH) ? PS_DASH : (b & TBFB_DOT) ? PS_DOT : (b & TBFB_DASHDOT) ? PS_DASHDOT : PS_SOLID;
        HPEN pen = CreatePen(pattern, width, (b & TBFB_GREY) ? RGB(192, 192, 192) : RGB(0, 0, 0));
        HGDIOBJ old = SelectObject(dc, pen);
        // Each side's one or two lines: the first at the edge (or inset for thick ones).
        auto draw = [&](int inset) {
            switch (side) {
            case 0: drawLine(dc, r->left, r->top + inset, r->right, r->top + inset); break;
            case 1: drawLine(dc, r->left, r->bottom - inset, r->right, r->bottom - inset); break;
            case 2: drawLine(dc, r->right - inset, r->bottom, r->right - inset, r->top); break;
            case 3: drawLine(dc, r->left + inset, r->bottom, r->left + inset, r->top); break;
            }
        };
        const int step = side < 2 ? g : w, step2 = side < 2 ? g2 : w2;
        if (kind == 1) draw(0);
        else if (kind == 2) {
            draw(0);
            draw(step2);
        } else {
            draw(step);
            draw(0);
        }
        SelectObject(dc, old);
        DeleteObject(pen);
    }
    HPEN white = CreatePen(PS_SOLID, std::max(w, 1), RGB(255, 255, 255));
    HGDIOBJ old = SelectObject(dc, white);
    auto isDouble = [&](int side) {
        const uint8_t b = style.borders[side];
        return !(b & TBFB_SINGLE) && (b & TBFB_DOUBLE);
    };
    if (isDouble(0)) drawLine(dc, r->left + w, r->top + g, r->right, r->top + g);
    if (isDouble(1)) drawLine(dc, r->left + w, r->bottom - g, r->right, r->bottom - g);
    if (isDouble(2)) drawLine(dc, r->right - w, r->bottom - g, r->right - w, r->top);
    if (isDouble(3)) drawLine(dc, r->left + w, r->bottom - g, r->left + w, r->top);
    SelectObject(dc, old);
    DeleteObject(white);
}

} // namespace tbx
