// The pictures of the print dialogs, drawn as Windows 95 shows them: beside "Collate" the
// stacks of pages that come out (1 2 3, 1 2 3 or 1 1, 2 2, 3 3), and in the set-up's
// orientation group a page upright or on its side with a letter on it. Each is a bitmap of
// the dialog face colour that a picture static (SS_BITMAP) shows; the dialog swaps it as
// the choice changes.
#include "print_pictures.h"

#include <cstring>

namespace comdlg {
namespace {

// Digits and the letter of the pages, a string a row, top down.
const char* const kDigits[3][5] = {{".#.", "##.", ".#.", ".#.", "###"},
                                   {"##.", "..#", ".#.", "#..", "###"},
                                   {"##.", "..#", ".#.", "..#", "##."}};
const char* const kLetterA[7] = {"..#..", ".#.#.", "#...#", "#...#", "#####", "#...#", "#...#"};

class Canvas {
public:
    Canvas(int width, int height) {
        HDC screen = GetDC(nullptr);
        dc_ = CreateCompatibleDC(screen);
        bitmap_ = CreateCompatibleBitmap(screen, width, height);
        ReleaseDC(nullptr, screen);
        old_ = SelectObject(dc_, bitmap_);
        RECT all{0, 0, width, height};
        FillRect(dc_, &all, GetSysColorBrush(COLOR_BTNFACE));
    }
    ~Canvas() {
        SelectObject(dc_, old_);
        DeleteDC(dc_);
        if (bitmap_) DeleteObject(bitmap_);
    }
    // The bitmap, given to the caller.
    HBITMAP take() {
        SelectObject(dc_, old_);
        old_ = nullptr;
        HBITMAP out = bitmap_;
        bitmap_ = nullptr;
        return out;
    }
    // A white sheet with a black outline, its top right corner folded.
    void page(int x, int y, int w, int h) {
        RECT sheet{x, y, x + w, y + h};
        FillRect(dc_, &sheet, GetSysColorBrush(COLOR_WINDOW));
        FrameRect(dc_, &sheet, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        for (int i = 0; i < 3; ++i) {
            SetPixel(dc_, x + w - 4 + i, y + 3 - i, RGB(0, 0, 0));
            SetPixel(dc_, x + w - 4, y + i, RGB(0, 0, 0));
            SetPixel(dc_, x + w - 4 + i, y + 3, RGB(0, 0, 0));
        }
    }
    void glyph(int x, int y, const char* const* rows, int count, int scale) {
        for (int r = 0; r < count; ++r)
            for (int c = 0; rows[r][c]; ++c)
                if (rows[r][c] == '#') {
                    RECT dot{x + c * scale, y + r * scale, x + (c + 1) * scale, y + (r + 1) * scale};
                    FillRect(dc_, &dot, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
                }
    }

private:
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ old_;
};

constexpr int kPageWidth = 11, kPageHeight = 14, kStep = 3;

// A stack of pages back to front; the front one shows `digit` (0 for "1").
void stack(Canvas& c, int x, int y, int sheets, int digit) {
    for (int i = sheets - 1; i >= 0; --i) c.page(x + i * kStep, y + (sheets - 1 - i) * kStep, kPageWidth, kPageHeight);
    c.glyph(x + 3, y + (sheets - 1) * kStep + 6, kDigits[digit], 5, 1);
}

} // namespace

HBITMAP collatePicture(bool collate) {
    Canvas c(kCollateWidth, kCollateHeight);
    if (collate) {
        // Two whole copies, each 3, 2, 1 from the back: the front pages read 1.
        for (int copy = 0; copy < 2; ++copy) stack(c, 2 + copy * 21, 6, 3, 0);
    } else {
        // The copies of each page together: 1 1, 2 2, 3 3.
        for (int page = 0; page < 3; ++page) stack(c, 1 + page * 14, 9, 2, page);
    }
    return c.take();
}

HBITMAP orientationPicture(bool landscape) {
    Canvas c(kOrientationWidth, kOrientationHeight);
    const int w = landscape ? 30 : 22, h = landscape ? 22 : 30;
    const int x = (kOrientationWidth - w) / 2, y = (kOrientationHeight - h) / 2;
    c.page(x, y, w, h);
    c.glyph(x + (w - 10) / 2, y + (h - 14) / 2 + 1, kLetterA, 7, 2);
    return c.take();
}

void showPicture(HWND dialog, int id, HBITMAP picture) {
    HGDIOBJ old = reinterpret_cast<HGDIOBJ>(
        SendDlgItemMessage(dialog, id, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(picture)));
    if (old && old != picture) DeleteObject(old);
}

} // namespace comdlg
