// Repainting the metafile control at zoom level 2 over a metafile of 10,000 records, against
// PlayMetaFile of the same metafile into the same DC and viewport. Run with repetitions and
// random interleaving so each figure has its floor beside it in the same run.
#include "cnavi/ctrl_wmf.h"

#include <benchmark/benchmark.h>
#include <busplan/scratch_folder.h>

#include <fstream>

#include "metafile_samples.h"

namespace {

struct ZoomedControl {
    ZoomedControl()
    {
        frame = new CFrameWnd;  // deletes itself with its window
        frame->Create(nullptr, "bench", WS_OVERLAPPEDWINDOW, CRect(0, 0, 800, 600));
        control = new cnavi::CCtrlWmf;  // deletes itself with its window
        control->Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 450), frame, 1223);
        const std::string path = (folder.path() / "many.wmf").string();
        const std::vector<uint8_t> bytes = tenThousandRecordMetafile();
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        control->LoadFile(path.c_str());
        control->ZoomIn();
        control->ZoomIn();
        CClientDC screen(control);
        dc.CreateCompatibleDC(&screen);
        bitmap.CreateCompatibleBitmap(&screen, 600, 450);
        dc.SelectObject(&bitmap);
        // The device rectangle the view maps the work rectangle onto.
        const int saved = dc.SaveDC();
        control->OnPrepareDC(&dc);
        const CRect work = control->GetWorkRect();
        corners[0] = CPoint(work.left, work.top);
        corners[1] = CPoint(work.right, work.bottom);
        dc.LPtoDP(corners, 2);
        dc.RestoreDC(saved);
    }
    ~ZoomedControl() { frame->DestroyWindow(); }

    busplan::ScratchFolder folder{"ctrl_wmf_bench_"};
    CFrameWnd* frame;
    cnavi::CCtrlWmf* control;
    CDC dc;
    CBitmap bitmap;
    CPoint corners[2];
};

ZoomedControl& zoomed()
{
    static ZoomedControl instance;
    return instance;
}

void RepaintAtZoomLevel2(benchmark::State& state)
{
    ZoomedControl& z = zoomed();
    for (auto _ : state) {
        const int saved = z.dc.SaveDC();
        z.control->OnPrepareDC(&z.dc);
        z.control->OnDraw(&z.dc);
        z.dc.RestoreDC(saved);
    }
}
BENCHMARK(RepaintAtZoomLevel2)->Unit(benchmark::kMillisecond);

// The floor: the background and the metafile played straight into the same viewport.
void PlayMetaFileFloor(benchmark::State& state)
{
    ZoomedControl& z = zoomed();
    CBrush window(::GetSysColor(COLOR_WINDOW));
    for (auto _ : state) {
        const int saved = z.dc.SaveDC();
        z.dc.FillRect(CRect(z.corners[0], z.corners[1]), &window);
        z.dc.SetMapMode(MM_ANISOTROPIC);
        z.dc.SetViewportOrg(z.corners[0]);
        z.dc.SetViewportExt(z.corners[1].x - z.corners[0].x, z.corners[1].y - z.corners[0].y);
        z.dc.PlayMetaFile(z.control->GetMetafile());
        z.dc.RestoreDC(saved);
    }
}
BENCHMARK(PlayMetaFileFloor)->Unit(benchmark::kMillisecond);

} // namespace
