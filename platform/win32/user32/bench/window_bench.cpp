// Benchmarks of the window layer: sent-message dispatch, creating and destroying a dialog
// of 100 controls, repainting a tree of 500 windows, and screen DCs over shown windows.
#include <windows.h>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

LRESULT CALLBACK countingProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    if (m == WM_USER) return LRESULT(wp) + 1;
    return DefWindowProc(w, m, wp, lp);
}

LRESULT CALLBACK paintingProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    if (m == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(w, &ps);
        MoveToEx(dc, 0, 0, nullptr);
        LineTo(dc, 10, 10);
        EndPaint(w, &ps);
        return 0;
    }
    return DefWindowProc(w, m, wp, lp);
}

void registerClasses() {
    static bool done = [] {
        WNDCLASS wc{};
        wc.lpfnWndProc = countingProc;
        wc.lpszClassName = "BenchCounting";
        RegisterClass(&wc);
        wc.lpfnWndProc = paintingProc;
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
        wc.lpszClassName = "BenchPainting";
        RegisterClass(&wc);
        return true;
    }();
    (void)done;
}

void SendMessageDispatch(benchmark::State& state) {
    registerClasses();
    HWND w = CreateWindow("BenchCounting", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    WPARAM v = 0;
    for (auto _ : state) {
        v = WPARAM(SendMessage(w, WM_USER, v, 0));
        benchmark::DoNotOptimize(v);
    }
    state.SetItemsProcessed(state.iterations());
    DestroyWindow(w);
}
BENCHMARK(SendMessageDispatch);

// A DLGTEMPLATE with `count` controls of the counting class, laid out in a grid.
std::vector<uint32_t> dialogTemplate(int count) {
    std::vector<uint8_t> b;
    auto u16 = [&](uint16_t v) { b.push_back(uint8_t(v)); b.push_back(uint8_t(v >> 8)); };
    auto u32 = [&](uint32_t v) { u16(uint16_t(v)); u16(uint16_t(v >> 16)); };
    auto text = [&](const char* s) { for (; *s; ++s) u16(uint8_t(*s)); u16(0); };
    u32(WS_POPUP | WS_CAPTION | DS_SETFONT);
    u32(0);
    u16(uint16_t(count));
    u16(0), u16(0), u16(400), u16(300);
    u16(0), u16(0), text("Bench"), u16(8), text("Arial");
    for (int i = 0; i < count; ++i) {
        while (b.size() % 4) b.push_back(0);
        u32(WS_VISIBLE | WS_TABSTOP), u32(0);
        u16(uint16_t(5 + (i % 10) * 38)), u16(uint16_t(5 + (i / 10) * 28)), u16(35), u16(14), u16(uint16_t(100 + i));
        text("BenchCounting"), text("Item"), u16(0);
    }
    std::vector<uint32_t> words((b.size() + 3) / 4, 0);
    for (size_t i = 0; i < b.size(); ++i) words[i / 4] |= uint32_t(b[i]) << (8 * (i % 4));
    return words;
}

void DialogOf100ControlsCreateDestroy(benchmark::State& state) {
    registerClasses();
    std::vector<uint32_t> words = dialogTemplate(100);
    auto* t = reinterpret_cast<const DLGTEMPLATE*>(words.data());
    for (auto _ : state) {
        HWND d = CreateDialogIndirect(nullptr, t, nullptr, nullptr);
        benchmark::DoNotOptimize(d);
        DestroyWindow(d);
    }
}
BENCHMARK(DialogOf100ControlsCreateDestroy)->Unit(benchmark::kMicrosecond);

// 20 panels of 24 controls under one window: 500 windows in all.
void RepaintTreeOf500Windows(benchmark::State& state) {
    registerClasses();
    HWND top = CreateWindow("BenchPainting", "Tree", WS_POPUP | WS_VISIBLE, 0, 0, 1000, 800, nullptr, nullptr, nullptr,
                            nullptr);
    int windows = 1;
    for (int p = 0; p < 20; ++p) {
        HWND panel = CreateWindow("BenchPainting", "", WS_CHILD | WS_VISIBLE, (p % 5) * 200, (p / 5) * 200, 190, 190, top,
                                  nullptr, nullptr, nullptr);
        ++windows;
        for (int c = 0; c < 24 && windows < 500; ++c, ++windows)
            CreateWindow("BenchPainting", "", WS_CHILD | WS_VISIBLE, (c % 6) * 30, (c / 6) * 45, 28, 40, panel, nullptr,
                         nullptr, nullptr);
    }
    for (auto _ : state) RedrawWindow(top, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    state.counters["windows"] = windows;
    DestroyWindow(top);
}
BENCHMARK(RepaintTreeOf500Windows)->Unit(benchmark::kMillisecond);

// A screen DC taken for the screen's resolution, as font and bitmap code does, under a main
// window of 1000 x 800 and a dialog, against one that draws a line on the screen.
void ScreenDCUnderTwoWindows(benchmark::State& state, bool draws) {
    registerClasses();
    HWND main = CreateWindow("BenchPainting", "Main", WS_POPUP | WS_VISIBLE, 0, 0, 1000, 800, nullptr, nullptr, nullptr,
                             nullptr);
    HWND dialog = CreateWindow("BenchPainting", "Dialog", WS_POPUP | WS_VISIBLE, 300, 200, 400, 300, main, nullptr,
                               nullptr, nullptr);
    UpdateWindow(main);
    UpdateWindow(dialog);
    for (auto _ : state) {
        HDC screen = GetDC(nullptr);
        benchmark::DoNotOptimize(GetDeviceCaps(screen, LOGPIXELSY));
        if (draws) {
            MoveToEx(screen, 10, 10, nullptr);
            LineTo(screen, 500, 400);
        }
        ReleaseDC(nullptr, screen);
    }
    DestroyWindow(main);
}
BENCHMARK_CAPTURE(ScreenDCUnderTwoWindows, ForItsCapabilities, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ScreenDCUnderTwoWindows, DrawingALine, true)->Unit(benchmark::kMicrosecond);

} // namespace
