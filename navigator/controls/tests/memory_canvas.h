// A memory picture to paint into and read back pixel by pixel, first filled with a colour.
#pragma once

#include <afxwin.h>

class MemoryCanvas {
public:
    MemoryCanvas(int width, int height, COLORREF fill) : width_(width), height_(height)
    {
        dc.CreateCompatibleDC(nullptr);
        CClientDC screen(nullptr);
        bitmap_.CreateCompatibleBitmap(&screen, width, height);
        previous_ = dc.SelectObject(&bitmap_);
        dc.FillSolidRect(0, 0, width, height, fill);
    }
    ~MemoryCanvas() { dc.SelectObject(previous_); }
    MemoryCanvas(const MemoryCanvas&) = delete;
    MemoryCanvas& operator=(const MemoryCanvas&) = delete;

    COLORREF at(int x, int y) { return dc.GetPixel(x, y); }
    // Whether a pixel of `colour` lies in the rectangle.
    bool holds(COLORREF colour, const CRect& area)
    {
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                if (at(x, y) == colour) return true;
        return false;
    }
    int width() const { return width_; }
    int height() const { return height_; }

    CDC dc;

private:
    int width_, height_;
    CBitmap bitmap_;
    CBitmap* previous_ = nullptr;
};
