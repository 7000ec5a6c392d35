// Drawings come from catalogues: any bytes must load into the viewer's picture as a
// metafile or as none and paint at each zoom step.
#include "cnavi/ctrl_wmf.h"
#include "fuzz_file.h"

namespace {

struct Picture {
    Picture()
    {
        parent = new CFrameWnd;  // deletes itself with its window
        parent->Create(nullptr, "Dessin", WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 160));
        ::CreateWindowEx(0, cnavi::CCtrlWmf::windowClassName, "", WS_CHILD | WS_VISIBLE | WS_BORDER, 0, 0, 120, 90,
                         parent->GetSafeHwnd(), reinterpret_cast<HMENU>(1223), nullptr, nullptr);
        control = dynamic_cast<cnavi::CCtrlWmf*>(parent->GetDlgItem(1223));
    }
    CFrameWnd* parent = nullptr;
    cnavi::CCtrlWmf* control = nullptr;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Picture picture;
    if (picture.control == nullptr) return 0;
    const std::string path = fuzzFile("drawing.wmf", data, size);
    picture.control->LoadFile(path.c_str());
    for (int step = 0; step <= 3; ++step) {
        if (step > 0) picture.control->ZoomIn();
        picture.control->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
    picture.control->ZoomOut();
    picture.control->LoadFile("");
    return 0;
}
