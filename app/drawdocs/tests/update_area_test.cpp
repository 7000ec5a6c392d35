#include "drawdocs/doc_names.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A window that remembers, at its next paint, which of the probe points its update region
// held.
class PaintWatch {
public:
    PaintWatch() {
        static const bool registered = [] {
            WNDCLASS kind{};
            kind.lpfnWndProc = Procedure;
            kind.lpszClassName = kClass;
            return RegisterClass(&kind) != 0;
        }();
        EXPECT_TRUE(registered);
        window = CreateWindowEx(0, kClass, "", WS_POPUP | WS_VISIBLE, 0, 0, 800, 200, nullptr, nullptr, nullptr,
                                nullptr);
        EXPECT_NE(window, nullptr);
        ValidateRect(window, nullptr);
        current = this;
    }
    ~PaintWatch() {
        current = nullptr;
        DestroyWindow(window);
    }
    HWND window = nullptr;
    std::vector<POINT> probes;
    std::vector<bool> held;
    int paints = 0;

private:
    static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_PAINT && current != nullptr && current->window == hwnd) {
            HRGN region = CreateRectRgn(0, 0, 0, 0);
            GetUpdateRgn(hwnd, region, FALSE);
            current->held.clear();
            for (const POINT& p : current->probes)
                current->held.push_back(PtInRegion(region, p.x, p.y) != FALSE);
            DeleteObject(region);
            ++current->paints;
            PAINTSTRUCT paint;
            BeginPaint(hwnd, &paint);
            EndPaint(hwnd, &paint);
            return 0;
        }
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
    static constexpr const char* kClass = "DrawdocsUpdateAreaWindow";
    static inline PaintWatch* current = nullptr;
};

// Rectangles of 10 x 10 pixels, 40 apart, from x = 20; the window's context maps logical to device
// one to one.
CPointArray Squares(int count) {
    CPointArray area;
    for (int i = 0; i < count; ++i)
        area.PushRect(RECT{20 + i * 40, 10, 30 + i * 40, 0}, 0);
    return area;
}

TEST(UpdateArea, UpToThirtyPointsEachRectangleAloneBeyondTheirUnion) {
    struct Case {
        int squares;
        bool gapHeld;    // (45, 5), between the first two squares
        bool nearHeld;   // (31, 5): the last pixel of the first square inflated by 2
        bool farHeld;    // (32, 5): the next one
        bool outerHeld;  // (17, 5): three pixels left of the first square
    };
    const Case cases[] = {
        {15, false, true, false, false}, // 30 points: each inflated by 2
        {16, true, true, true, true},   // 32 points: the union, inflated by 1 and then 2
    };
    for (const Case& c : cases) {
        PaintWatch watch;
        watch.probes = {{45, 5}, {31, 5}, {32, 5}, {17, 5}, {24, 4}};
        HDC dc = GetDC(watch.window);
        CPointArray area = Squares(c.squares);
        UpdateDocumentArea(watch.window, dc, &area);
        ReleaseDC(watch.window, dc);
        ASSERT_EQ(watch.paints, 1) << c.squares;
        ASSERT_EQ(watch.held.size(), 5u);
        EXPECT_EQ(watch.held[0], c.gapHeld) << c.squares;
        EXPECT_EQ(watch.held[1], c.nearHeld) << c.squares;
        EXPECT_EQ(watch.held[2], c.farHeld) << c.squares;
        EXPECT_EQ(watch.held[3], c.outerHeld) << c.squares;
        EXPECT_TRUE(watch.held[4]) << c.squares;
    }
}

TEST(UpdateArea, NothingWithoutAWindowOrPoints) {
    PaintWatch watch;
    HDC dc = GetDC(watch.window);
    CPointArray empty;
    CPointArray some = Squares(1);
    UpdateDocumentArea(watch.window, dc, &empty);
    UpdateDocumentArea(watch.window, dc, nullptr);
    UpdateDocumentArea(nullptr, dc, &some);
    ReleaseDC(watch.window, dc);
    EXPECT_EQ(watch.paints, 0);
}

} // namespace
