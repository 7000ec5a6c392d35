// Speed of the palettes against the class library's own bar, and of the per-client state
// lookup against a plain list walk.
#include <benchmark/benchmark.h>

#include <afxext.h>

#include "widgetry/palette_toolbar.h"
#include "widgetry/widgetry_state.h"

namespace {
constexpr int kButtons = 100;

// A window to own the bars, a memory DC to paint into and a strip of 100 images.
struct Stage {
    CFrameWnd frame;
    CDC memory;
    CBitmap target;
    Stage()
    {
        InitWidgetryDll();
        frame.Create(NULL, "Banc", WS_OVERLAPPEDWINDOW, CRect(0, 0, 800, 600));
        CClientDC screen(&frame);
        memory.CreateCompatibleDC(&screen);
        target.CreateCompatibleBitmap(&screen, 2600, 400);
        memory.SelectObject(&target);
    }
    static HBITMAP strip()
    {
        HDC screen = ::GetDC(NULL);
        HBITMAP bitmap = ::CreateCompatibleBitmap(screen, 16 * kButtons, 15);
        ::ReleaseDC(NULL, screen);
        return bitmap;
    }
};

Stage& stage()
{
    static Stage* s = new Stage;
    return *s;
}

void paletteBench(benchmark::State& state, DWORD style)
{
    CPaletteToolBar palette(FALSE);
    palette.Create(&stage().frame, TRUE, style);
    palette.SetLayout(10, 10);
    palette.SetButtons(NULL, kButtons);
    for (int i = 0; i < kButtons; ++i) palette.SetButtonInfo(i, 100 + i, TBBS_BUTTON, i);
    palette.SetBitmap(Stage::strip());
    for (auto _ : state) {
        palette.LayoutPalette();
        palette.DoPaint(&stage().memory);
    }
}

void BM_PaletteFlow(benchmark::State& state) { paletteBench(state, WS_POPUP | WS_CAPTION | WS_SYSMENU); }
void BM_PaletteGrid(benchmark::State& state) { paletteBench(state, WS_POPUP | WS_CAPTION | WS_HSCROLL); }

void BM_OldToolBarRow(benchmark::State& state)
{
    COldToolBar bar;
    bar.Create(&stage().frame);
    std::vector<UINT> ids(kButtons);
    for (int i = 0; i < kButtons; ++i) ids[size_t(i)] = UINT(100 + i);
    bar.SetButtons(ids.data(), kButtons);
    bar.SetBitmap(Stage::strip());
    bar.SetWindowPos(NULL, 0, 0, 2500, 30, SWP_NOZORDER);
    for (auto _ : state) bar.DoPaint(&stage().memory);
}

// Ten extension libraries in the context's list, the library's state last.
void BM_StateLookup(benchmark::State& state)
{
    AFX_MODULE_STATE context{};
    AFX_MANAGE_STATE(&context);
    InitWidgetryDll();
    std::vector<AFX_EXTENSION_MODULE> others(9);
    std::vector<CDynLinkLibrary*> libraries;
    for (size_t i = 0; i < others.size(); ++i) {
        others[i].hModule = reinterpret_cast<HMODULE>(0x100000 * (i + 1));
        libraries.push_back(new CDynLinkLibrary(others[i]));
    }
    for (auto _ : state) benchmark::DoNotOptimize(*widgetry::PaletteBars());
    for (CDynLinkLibrary* l : libraries) delete l;
    delete widgetry::GetWidgetryState();
}

struct Node {
    HMODULE module;
    Node* next;
};
void BM_PlainListWalk(benchmark::State& state)
{
    std::vector<Node> nodes(10);
    for (size_t i = 0; i < nodes.size(); ++i)
        nodes[i] = {reinterpret_cast<HMODULE>(0x100000 * (i + 1)), i + 1 < nodes.size() ? &nodes[i + 1] : nullptr};
    HMODULE wanted = nodes.back().module;
    Node* head = &nodes[0];
    benchmark::DoNotOptimize(head);
    for (auto _ : state) {
        Node* found = nullptr;
        for (Node* n = head; n != nullptr; n = n->next)
            if (n->module == wanted) {
                found = n;
                break;
            }
        benchmark::DoNotOptimize(found);
    }
}
} // namespace

BENCHMARK(BM_PaletteFlow);
BENCHMARK(BM_PaletteGrid);
BENCHMARK(BM_OldToolBarRow);
BENCHMARK(BM_StateLookup);
BENCHMARK(BM_PlainListWalk);
