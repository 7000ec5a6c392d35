// Area-averaging reduction of 24-bit pixel buffers, and bitmaps read into and written from
// them through the screen's device context. Every source pixel is shared between at most
// two destination columns and two rows, with the weights of its overlap.
#include "network/bitmap_resize.h"

#include <new>
#include <vector>

BYTE* AllouerTamponPixels(int width, int height, TamponPixels* buffer) {
    buffer->largeur = WORD(width);
    buffer->hauteur = WORD(height);
    buffer->pas = WORD((width * 3 + 3) & ~3);
    size_t size = size_t(buffer->pas) * size_t(height);
    buffer->pixels = size ? new (std::nothrow) BYTE[size]() : nullptr;
    return buffer->pixels;
}

void LibererTamponPixels(TamponPixels* buffer) {
    delete[] buffer->pixels;
    buffer->pixels = nullptr;
}

HBITMAP CreerBitmapEcran(int width, int height) {
    HDC screen = ::GetDC(nullptr);
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen, width, height);
    ::ReleaseDC(nullptr, screen);
    return bitmap;
}

void InitEnteteDib(BITMAPINFOHEADER* header, int width, int height) {
    *header = BITMAPINFOHEADER{};
    header->biSize = 40;
    header->biWidth = width;
    header->biHeight = -height;
    header->biPlanes = 1;
    header->biBitCount = 24;
    header->biCompression = BI_RGB;
    header->biXPelsPerMeter = 1;
    header->biYPelsPerMeter = 1;
}

BOOL LireBitmapDansTampon(HBITMAP bitmap, TamponPixels* buffer) {
    BITMAP info;
    if (!bitmap || !::GetObject(bitmap, sizeof info, &info)) return FALSE;
    if (!AllouerTamponPixels(info.bmWidth, info.bmHeight, buffer)) return FALSE;
    BITMAPINFO header{};
    InitEnteteDib(&header.bmiHeader, info.bmWidth, info.bmHeight);
    HDC screen = ::GetDC(nullptr);
    int rows = ::GetDIBits(screen, bitmap, 0, UINT(info.bmHeight), buffer->pixels, &header, DIB_RGB_COLORS);
    ::ReleaseDC(nullptr, screen);
    return rows == info.bmHeight;
}

BOOL EcrireTamponDansBitmap(const TamponPixels* buffer, HBITMAP bitmap) {
    if (!buffer->pixels || !bitmap) return FALSE;
    BITMAPINFO header{};
    InitEnteteDib(&header.bmiHeader, buffer->largeur, buffer->hauteur);
    HDC screen = ::GetDC(nullptr);
    HDC memory = ::CreateCompatibleDC(screen);
    HGDIOBJ previous = ::SelectObject(memory, bitmap);
    int rows = ::SetDIBitsToDevice(memory, 0, 0, buffer->largeur, buffer->hauteur, 0, 0, 0, buffer->hauteur,
                                   buffer->pixels, &header, DIB_RGB_COLORS);
    ::SelectObject(memory, previous);
    ::DeleteDC(memory);
    ::ReleaseDC(nullptr, screen);
    return rows > 0;
}

BOOL ReduireTampon(const TamponPixels* source, TamponPixels* destination, int dw, int dh) {
    const int sw = source->largeur, sh = source->hauteur;
    if (!AllouerTamponPixels(dw, dh, destination) || !source->pixels || sw < 1 || sh < 1) return FALSE;
    std::vector<float> sum(size_t(dw) * 3 * dh, 0.0f);
    auto add = [&](int row, int column, const BYTE* pixel, float weight) {
        if (row < 0 || row >= dh || column < 0 || column >= dw || weight == 0) return;
        float* cell = &sum[(size_t(row) * dw + column) * 3];
        for (int c = 0; c < 3; ++c) cell[c] += pixel[c] * weight;
    };
    int cy = 0, r = 0;
    for (int y = 0; y < sh; ++y) {
        cy += dh;
        const bool rowSplit = cy > sh;
        const float fy = rowSplit ? float(cy - sh) / float(dh) : 0.0f;
        int cx = 0, k = 0;
        const BYTE* line = source->pixels + size_t(y) * source->pas;
        for (int x = 0; x < sw; ++x) {
            cx += dw;
            const BYTE* pixel = line + x * 3;
            const bool columnSplit = cx > sw;
            const float gx = columnSplit ? float(cx - sw) / float(dw) : 0.0f;
            add(r, k, pixel, (1 - fy) * (1 - gx));
            if (columnSplit) add(r, k + 1, pixel, (1 - fy) * gx);
            if (rowSplit) {
                add(r + 1, k, pixel, fy * (1 - gx));
                if (columnSplit) add(r + 1, k + 1, pixel, fy * gx);
            }
            if (cx >= sw) cx -= sw;
            if (columnSplit || cx == 0) ++k;
        }
        if (cy >= sh) {
            cy -= sh;
            if (rowSplit || cy == 0) ++r;
        }
    }
    const float factor = float(dw) * float(dh) / (float(sw) * float(sh));
    for (int row = 0; row < dh; ++row)
        for (int column = 0; column < dw; ++column)
            for (int c = 0; c < 3; ++c) {
                float value = sum[(size_t(row) * dw + column) * 3 + c] * factor + 0.5f;
                destination->pixels[size_t(row) * destination->pas + column * 3 + c] = BYTE(value > 255 ? 255 : value);
            }
    return TRUE;
}

HBITMAP RedimensionnerBitmap(HBITMAP bitmap, int width, int height) {
    HBITMAP result = CreerBitmapEcran(width, height);
    TamponPixels source{}, destination{};
    if (LireBitmapDansTampon(bitmap, &source) && ReduireTampon(&source, &destination, width, height))
        EcrireTamponDansBitmap(&destination, result);
    LibererTamponPixels(&source);
    LibererTamponPixels(&destination);
    return result;
}
