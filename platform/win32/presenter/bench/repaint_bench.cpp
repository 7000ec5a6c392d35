// How long a full-screen window's repaint takes to reach the X server: the layer paints,
// the presenter copies the surface through Cairo's X surface (shared memory where the
// server offers it) and waits until the server has it. The floor, `PlainCairoXlibRepaint`,
// does the same work with nothing of ours: one colour painted on an image surface with
// Cairo, copied to a mapped X window through Cairo's X surface, then `XSync`. The goal is
// the layer's repaint within 1.2x of it.
#include <benchmark/benchmark.h>

#include <X11/Xlib.h>
#include <cairo-xlib.h>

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

// One server for every run of the benchmarks (stopped at exit).
XServer& server() {
    static auto instance = std::make_unique<XServer>(1920, 1080);
    return *instance;
}

void FullScreenRepaint(benchmark::State& state) {
    static auto& server = ::server();
    if (!presenterAttach(server.name().c_str())) {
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

void PlainCairoXlibRepaint(benchmark::State& state) {
    Display* d = server().name().empty() ? nullptr : XOpenDisplay(server().name().c_str());
    if (!d) {
        state.SkipWithError("Xvfb cannot start here");
        return;
    }
    const int screen = DefaultScreen(d);
    XSetWindowAttributes a{};
    a.override_redirect = True;
    a.background_pixmap = None;
    Window x = XCreateWindow(d, RootWindow(d, screen), 0, 0, 1920, 1080, 0, DefaultDepth(d, screen), InputOutput,
                             DefaultVisual(d, screen), CWOverrideRedirect | CWBackPixmap, &a);
    XMapRaised(d, x);
    XSync(d, False);
    cairo_surface_t* target = cairo_xlib_surface_create(d, x, DefaultVisual(d, screen), 1920, 1080);
    cairo_surface_t* pixels = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1920, 1080);
    int shade = 0;
    for (auto _ : state) {
        cairo_t* paint = cairo_create(pixels);
        cairo_set_source_rgb(paint, shade / 255.0, 0x80 / 255.0, (0xFF - shade) / 255.0);
        shade = (shade + 37) & 0xFF;
        cairo_paint(paint);
        cairo_destroy(paint);
        cairo_surface_flush(pixels);
        cairo_t* push = cairo_create(target);
        cairo_set_operator(push, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(push, pixels, 0, 0);
        cairo_paint(push);
        cairo_destroy(push);
        cairo_surface_flush(target);
        XSync(d, False);
    }
    cairo_surface_destroy(pixels);
    cairo_surface_destroy(target);
    XDestroyWindow(d, x);
    XCloseDisplay(d);
}
BENCHMARK(PlainCairoXlibRepaint)->Unit(benchmark::kMillisecond);

} // namespace
