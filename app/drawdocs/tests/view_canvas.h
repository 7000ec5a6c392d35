// A canvas: a memory device context mapped like a drawing view (10 logical units a pixel,
// y upwards, the origin in the middle) whose pixels can be read back and compared. Shared by
// the tests of every graphic document, the sheets of the network's topology included.
#pragma once

#include <afxwin.h>

#include <vector>

class Canvas {
public:
    static constexpr int kSize = 240;

    Canvas() {
        HDC screen = GetDC(nullptr);
        dc_ = CreateCompatibleDC(screen);
        bitmap_ = CreateCompatibleBitmap(screen, kSize, kSize);
        ReleaseDC(nullptr, screen);
        old_ = SelectObject(dc_, bitmap_);
        RECT all{0, 0, kSize, kSize};
        FillRect(dc_, &all, HBRUSH(GetStockObject(WHITE_BRUSH)));
        SetMapMode(dc_, MM_ANISOTROPIC);
        SetWindowExtEx(dc_, 10 * kSize, 10 * kSize, nullptr);
        SetViewportExtEx(dc_, kSize, -kSize, nullptr);
        SetViewportOrgEx(dc_, kSize / 2, kSize / 2, nullptr);
    }
    ~Canvas() {
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    HDC dc() const { return dc_; }

    std::vector<BYTE> Pixels() const {
        std::vector<BYTE> bits(size_t(kSize) * kSize * 4);
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = kSize;
        info.bmiHeader.biHeight = kSize;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        SelectObject(dc_, old_);
        GetDIBits(dc_, bitmap_, 0, kSize, bits.data(), &info, DIB_RGB_COLORS);
        SelectObject(dc_, bitmap_);
        return bits;
    }

private:
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ old_;
};
