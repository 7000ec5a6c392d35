// Drawings come from catalogues: any bytes loaded by the metafile control must be painted
// at every zoom level, in and back out.
#include "cnavi/ctrl_wmf.h"
#include "fuzz_file.h"
#include "fuzz_windows.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    auto* control = new cnavi::CCtrlWmf;  // deletes itself with its window
    if (!control->Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 120, 90), fuzzFrame(), 1223)) return 0;
    control->LoadFile(fuzzFile("drawing.wmf", data, size).c_str());
    FuzzCanvas canvas(120, 90);
    CDC& memory = canvas.dc;
    for (int step = 0; step < 7; ++step) {
        if (step > 0 && step <= 3) control->ZoomIn();
        if (step > 3) control->ZoomOut();
        const int saved = memory.SaveDC();
        control->OnPrepareDC(&memory);
        control->OnDraw(&memory);
        memory.RestoreDC(saved);
    }
    control->DestroyWindow();
    return 0;
}
