// Small guards for drawing feedback on a device context: the inverting raster operation
// for the life of one operation, and a pen and brush selected for one figure, put back
// (and the pen deleted when it was made for the figure) afterwards; and the wait cursor
// for the time of a long fill.
#pragma once

#include <afxwin.h>

class InvertingMode {
public:
    explicit InvertingMode(HDC hdc) : hdc_(hdc), previous_(SetROP2(hdc, R2_NOTXORPEN)) {}
    ~InvertingMode() {
        if (previous_ != 0)
            SetROP2(hdc_, previous_);
    }
    InvertingMode(const InvertingMode&) = delete;
    InvertingMode& operator=(const InvertingMode&) = delete;

private:
    HDC hdc_;
    int previous_;
};

class SelectedTools {
public:
    // ownPen: the pen was made for this figure and is deleted afterwards.
    SelectedTools(HDC hdc, HPEN pen, HBRUSH brush, bool ownPen)
        : hdc_(hdc), pen_(ownPen ? pen : nullptr), oldPen_(SelectObject(hdc, pen)),
          oldBrush_(SelectObject(hdc, brush)) {}
    ~SelectedTools() {
        if (oldPen_ != nullptr)
            SelectObject(hdc_, oldPen_);
        if (oldBrush_ != nullptr)
            SelectObject(hdc_, oldBrush_);
        if (pen_ != nullptr)
            DeleteObject(pen_);
    }
    SelectedTools(const SelectedTools&) = delete;
    SelectedTools& operator=(const SelectedTools&) = delete;

private:
    HDC hdc_;
    HPEN pen_;
    HGDIOBJ oldPen_;
    HGDIOBJ oldBrush_;
};

inline HBRUSH HollowBrush() { return HBRUSH(GetStockObject(NULL_BRUSH)); }

inline void Stroke(HDC hdc, POINT from, POINT to) {
    MoveToEx(hdc, from.x, from.y, nullptr);
    LineTo(hdc, to.x, to.y);
}

// The wait cursor while it lives, the previous cursor again after.
class WaitCursor {
public:
    WaitCursor() : previous_(SetCursor(LoadCursor(nullptr, IDC_WAIT))) {}
    ~WaitCursor() { SetCursor(previous_); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    HCURSOR previous_;
};
