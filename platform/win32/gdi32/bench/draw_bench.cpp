// Drawing 10,000 mixed primitives through our device contexts against the same
// primitives drawn straight with Cairo: the cost of the GDI layer over its renderer;
// full-screen fills and copies against plain memory work.
#include <windows.h>

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "gdi32/surface.h"

namespace {

constexpr int width = 1024, height = 768, primitives = 10000;
constexpr int logicalExtent = 32000; // a drawing's window, shown in `height` pixels

enum class Kind { Line, Rectangle, Ellipse, Polygon, Text };

struct Primitive {
    Kind kind;
    POINT p[3];
    int colour;
};

// The same pseudo-random scene every run: 40 % lines, the rest shapes and some text.
const std::vector<Primitive>& scene() {
    static std::vector<Primitive> list = [] {
        std::vector<Primitive> v;
        uint32_t seed = 12345;
        auto next = [&](int range) { seed = seed * 1103515245 + 12345; return int((seed >> 8) % uint32_t(range)); };
        for (int i = 0; i < primitives; ++i) {
            int r = next(100);
            Kind k = r < 40 ? Kind::Line : r < 60 ? Kind::Rectangle : r < 75 ? Kind::Ellipse : r < 95 ? Kind::Polygon : Kind::Text;
            Primitive p{k, {}, next(3)};
            POINT base{next(logicalExtent - 2000), next(logicalExtent - 2000)};
            for (POINT& q : p.p) q = POINT{base.x + next(2000), base.y + next(2000)};
            v.push_back(p);
        }
        return v;
    }();
    return list;
}

const COLORREF colours[3] = {RGB(200, 0, 0), RGB(0, 120, 0), RGB(0, 0, 200)};

void drawWithGdi(benchmark::State& state) {
    HDC screen = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bm = CreateCompatibleBitmap(screen, width, height);
    SelectObject(dc, bm);
    SetMapMode(dc, MM_ISOTROPIC);
    SetWindowExtEx(dc, logicalExtent, logicalExtent, nullptr);
    SetViewportOrgEx(dc, 0, height, nullptr);
    SetViewportExtEx(dc, height, -height, nullptr);
    HPEN pens[3];
    HBRUSH brushes[3];
    for (int i = 0; i < 3; ++i) {
        pens[i] = CreatePen(PS_SOLID, 0, colours[i]);
        brushes[i] = CreateSolidBrush(colours[i]);
    }
    HFONT font = CreateFont(-400, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    for (auto _ : state) {
        for (const Primitive& p : scene()) {
            SelectObject(dc, pens[p.colour]);
            SelectObject(dc, brushes[p.colour]);
            switch (p.kind) {
            case Kind::Line:
                MoveToEx(dc, p.p[0].x, p.p[0].y, nullptr);
                LineTo(dc, p.p[1].x, p.p[1].y);
                break;
            case Kind::Rectangle: Rectangle(dc, p.p[0].x, p.p[0].y, p.p[1].x, p.p[1].y); break;
            case Kind::Ellipse: Ellipse(dc, p.p[0].x, p.p[0].y, p.p[1].x, p.p[1].y); break;
            case Kind::Polygon: Polygon(dc, p.p, 3); break;
            case Kind::Text: TextOut(dc, p.p[0].x, p.p[0].y, "Busplan 24V", 11); break;
            }
        }
        benchmark::DoNotOptimize(GetPixel(dc, 0, 0));
    }
    state.SetItemsProcessed(state.iterations() * primitives);
    SelectObject(dc, GetStockObject(BLACK_PEN));
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    for (int i = 0; i < 3; ++i) {
        DeleteObject(pens[i]);
        DeleteObject(brushes[i]);
    }
    DeleteObject(font);
    DeleteDC(dc);
    DeleteObject(bm);
    DeleteDC(screen);
}

void drawWithCairo(benchmark::State& state) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(s);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_select_font_face(cr, "Arial", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    double scale = double(height) / logicalExtent;
    cairo_set_font_size(cr, 400 * scale);
    auto x = [&](LONG v) { return v * scale + 0.5; };
    auto y = [&](LONG v) { return height - v * scale + 0.5; };
    for (auto _ : state) {
        for (const Primitive& p : scene()) {
            COLORREF c = colours[p.colour];
            cairo_set_source_rgb(cr, GetRValue(c) / 255.0, GetGValue(c) / 255.0, GetBValue(c) / 255.0);
            cairo_set_line_width(cr, 1);
            switch (p.kind) {
            case Kind::Line:
                cairo_move_to(cr, x(p.p[0].x), y(p.p[0].y));
                cairo_line_to(cr, x(p.p[1].x), y(p.p[1].y));
                cairo_stroke(cr);
                break;
            case Kind::Rectangle:
                cairo_rectangle(cr, x(p.p[0].x), y(p.p[0].y), (p.p[1].x - p.p[0].x) * scale, (p.p[0].y - p.p[1].y) * scale);
                cairo_fill_preserve(cr);
                cairo_stroke(cr);
                break;
            case Kind::Ellipse: {
                double cx = x((p.p[0].x + p.p[1].x) / 2), cy = y((p.p[0].y + p.p[1].y) / 2);
                double rx = std::abs(p.p[1].x - p.p[0].x) * scale / 2 + 0.01, ry = std::abs(p.p[1].y - p.p[0].y) * scale / 2 + 0.01;
                cairo_save(cr);
                cairo_translate(cr, cx, cy);
                cairo_scale(cr, rx, ry);
                cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
                cairo_restore(cr);
                cairo_fill_preserve(cr);
                cairo_stroke(cr);
                break;
            }
            case Kind::Polygon:
                cairo_move_to(cr, x(p.p[0].x), y(p.p[0].y));
                cairo_line_to(cr, x(p.p[1].x), y(p.p[1].y));
                cairo_line_to(cr, x(p.p[2].x), y(p.p[2].y));
                cairo_close_path(cr);
                cairo_fill_preserve(cr);
                cairo_stroke(cr);
                break;
            case Kind::Text:
                cairo_move_to(cr, x(p.p[0].x), y(p.p[0].y));
                cairo_show_text(cr, "Busplan 24V");
                break;
            }
        }
        cairo_surface_flush(s);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(s)[0]);
    }
    state.SetItemsProcessed(state.iterations() * primitives);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
}

// Full-screen transfers, the work of every window repaint: a solid fill and a copy between
// two bitmaps, against the plain memory fill and copy of the same pixels.
constexpr int screenWidth = 1920, screenHeight = 1080;

struct ScreenBitmap {
    HDC dc;
    HBITMAP bitmap;
    ScreenBitmap() {
        HDC screen = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
        dc = CreateCompatibleDC(screen);
        bitmap = CreateCompatibleBitmap(screen, screenWidth, screenHeight);
        SelectObject(dc, bitmap);
        DeleteDC(screen);
    }
    ~ScreenBitmap() {
        DeleteDC(dc);
        DeleteObject(bitmap);
    }
};

void fillRectFullScreen(benchmark::State& state) {
    ScreenBitmap target;
    HBRUSH brush = CreateSolidBrush(RGB(0xC0, 0x80, 0x40));
    RECT all{0, 0, screenWidth, screenHeight};
    for (auto _ : state) FillRect(target.dc, &all, brush);
    DeleteObject(brush);
}

void bitBltFullScreen(benchmark::State& state) {
    ScreenBitmap source, target;
    for (auto _ : state) BitBlt(target.dc, 0, 0, screenWidth, screenHeight, source.dc, 0, 0, SRCCOPY);
}

void memoryFillAndCopy(benchmark::State& state) {
    std::vector<uint32_t> a(size_t(screenWidth) * screenHeight), b(a.size());
    for (auto _ : state) {
        std::fill(a.begin(), a.end(), 0xC08040u);
        std::copy(a.begin(), a.end(), b.begin());
        benchmark::DoNotOptimize(b.data());
    }
}

} // namespace

BENCHMARK(drawWithGdi)->Unit(benchmark::kMillisecond);
BENCHMARK(drawWithCairo)->Unit(benchmark::kMillisecond);
BENCHMARK(fillRectFullScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(bitBltFullScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(memoryFillAndCopy)->Unit(benchmark::kMillisecond);
