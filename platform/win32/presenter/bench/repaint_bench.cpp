// How long a full-screen window's repaint takes to reach the X server: the layer paints,
// the presenter copies the surface through Cairo's X surface (shared memory where the
// server offers it) and waits until the server has it.
#include <benchmark/benchmark.h>

#include <memory>

#include "../tests/x_server.h"
#include "presenter/presenter.h"

namespace {

LRESULT CALLBACK fillProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        static int shade = 0;
        HBRUSH brush = CreateSolidBrush(RGB(shade, 0x80, 0xFF - shade));
        shade = (shade + 37) & 0xFF;
        FillRect(dc, &ps.rcPaint, brush);
        DeleteObject(brush);
        EndPaint(hwnd, &ps);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

void FullScreenRepaint(benchmark::State& state) {
    // One server for every run of the benchmark; a display number raced for is tried again.
    static auto server = std::make_unique<XServer>(1920, 1080); // stopped at exit
    for (int attempt = 0; attempt < 3 && !presenterAttach(server->name().c_str()); ++attempt)
        server = std::make_unique<XServer>(1920, 1080);
    if (!presenterAttached()) {
        state.SkipWithError("Xvfb cannot start here");
        return;
    }
    WNDCLASS wc{};
    wc.lpfnWndProc = fillProc;
    wc.lpszClassName = "RepaintBench";
    static bool registered = RegisterClass(&wc) != 0;
    (void)registered;
    HWND w = CreateWindow("RepaintBench", "", WS_POPUP | WS_VISIBLE, 0, 0, 1920, 1080, nullptr, nullptr, nullptr, nullptr);
    presenterSync();
    for (auto _ : state) {
        InvalidateRect(w, nullptr, FALSE);
        UpdateWindow(w);
        presenterSync(); // pushed and carried out by the server
    }
    DestroyWindow(w);
    presenterDetach();
}
BENCHMARK(FullScreenRepaint)->Unit(benchmark::kMillisecond);

} // namespace
BENCHMARK_MAIN();
