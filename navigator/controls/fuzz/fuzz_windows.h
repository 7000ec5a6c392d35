// The windows the controls' fuzz targets work in: one frame for the whole run.
#pragma once

#include <afxwin.h>

inline CFrameWnd* fuzzFrame()
{
    static CFrameWnd* frame = [] {
        auto* f = new CFrameWnd;  // lives as long as the process
        f->Create(nullptr, "fuzz", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300));
        return f;
    }();
    return frame;
}

// A memory DC over a bitmap of the given size, to paint into.
struct FuzzCanvas {
    FuzzCanvas(int width, int height)
    {
        CClientDC screen(nullptr);
        dc.CreateCompatibleDC(&screen);
        bitmap.CreateCompatibleBitmap(&screen, width, height);
        old = dc.SelectObject(&bitmap);
    }
    ~FuzzCanvas() { dc.SelectObject(old); }
    CDC dc;
    CBitmap bitmap;
    CBitmap* old;
};
