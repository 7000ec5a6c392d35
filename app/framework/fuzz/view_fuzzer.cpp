// Drives the monitor view's arithmetic with any numbers: a work rectangle, client sizes,
// zooms, returns to earlier zooms, the whole document and scroll codes. Nothing may trap
// (no division by zero, no overflow), and after a zoom of a document in order the window
// starts inside it.
#include <cstdint>
#include <cstring>

#include <afxwin.h>

#include "framework/monitor_view.h"

namespace {

struct Reader {
    const uint8_t* data;
    size_t size;
    template <class T>
    T take() {
        T value{};
        size_t n = size < sizeof(T) ? size : sizeof(T);
        std::memcpy(&value, data, n);
        data += n;
        size -= n;
        return value;
    }
};

struct Setup {
    CWinApp app{"Fuzz"};
    CWnd parent;
    CBaoDocumentMoniteur* document = new CBaoDocumentMoniteur;
    CBaoViewMoniteur* view = new CBaoViewMoniteur;
    Setup() {
        document->m_bAutoDelete = FALSE;
        parent.CreateEx(0, AfxRegisterWndClass(0), "Fuzz", WS_OVERLAPPEDWINDOW, CRect(0, 0, 500, 400), NULL, 0);
        CCreateContext context;
        context.m_pCurrentDoc = document;
        view->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &parent, AFX_IDW_PANE_FIRST, &context);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Setup setup;
    CBaoViewMoniteur* view = setup.view;
    Reader in{data, size};
    RECT work{in.take<int32_t>(), in.take<int32_t>(), in.take<int32_t>(), in.take<int32_t>()};
    setup.document->m_rectTravail = work;
    view->SetEchelleEntiere(in.take<uint8_t>() & 1);
    view->MoveWindow(0, 0, in.take<uint16_t>() % 2000, in.take<uint16_t>() % 2000);
    view->OnInitialUpdate();
    bool ordered = work.left <= work.right && work.bottom <= work.top;
    for (int step = 0; step < 32 && in.size > 0; ++step) {
        switch (in.take<uint8_t>() % 6) {
        case 0: {
            LONG x = in.take<int32_t>(), y = in.take<int32_t>(), cx = in.take<int32_t>(), cy = in.take<int32_t>();
            view->Zoom(x, y, cx, cy);
            POINT origin;
            view->GetFenetre(&origin, nullptr);
            if (ordered && (origin.x < work.left || origin.y > work.top)) __builtin_trap();
            break;
        }
        case 1: view->MoveWindow(0, 0, in.take<uint16_t>() % 2000, in.take<uint16_t>() % 2000); break;
        case 2: {
            UINT code = in.take<uint8_t>() % 9;
            UINT position = in.take<uint32_t>();
            view->SendMessage(in.take<uint8_t>() & 1 ? WM_HSCROLL : WM_VSCROLL, MAKEWPARAM(code, position & 0xFFFF), 0);
            break;
        }
        case 3: view->CentPourCent(); break;
        case 4: view->EspacePrecedent(); break;
        default: {
            short pixels = in.take<int16_t>(), logical = 0;
            view->GetPixelSize(&pixels, &logical);
            break;
        }
        }
    }
    return 0;
}
