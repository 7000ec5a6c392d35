// Element images made smaller: 24-bit pixel buffers (rows top first, each padded to four
// bytes) and an area-averaging reduction between them.
#pragma once

#include <windows.h>

#pragma pack(push, 1)
struct TamponPixels {
    WORD largeur;
    WORD hauteur;
    WORD pas;        // bytes per row
    BYTE* pixels;    // pas x hauteur bytes, blue, green, red per pixel
};
#pragma pack(pop)

BYTE* AllouerTamponPixels(int width, int height, TamponPixels* buffer);
void LibererTamponPixels(TamponPixels* buffer);
HBITMAP CreerBitmapEcran(int width, int height);
void InitEnteteDib(BITMAPINFOHEADER* header, int width, int height);
BOOL LireBitmapDansTampon(HBITMAP bitmap, TamponPixels* buffer);
BOOL EcrireTamponDansBitmap(const TamponPixels* buffer, HBITMAP bitmap);
BOOL ReduireTampon(const TamponPixels* source, TamponPixels* destination, int width, int height);
// A new screen-compatible bitmap of the given size made from `bitmap` by area averaging;
// the caller owns it.
HBITMAP RedimensionnerBitmap(HBITMAP bitmap, int width, int height);
