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
