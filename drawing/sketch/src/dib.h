// Device-independent bitmaps held in guarded memory blocks: their layout, drawing,
// duplication and rotation, and the pictures they are made from (.BMP files, old and
// enhanced metafiles, the clipboard, device-dependent bitmaps). Every routine traces its
// refusal as "<name> : Refusé" and returns its failure value.
#pragma once

#include "sketch_internal.h"

namespace sketch {

// The memory flags of a bitmap block: movable, zero-filled.
constexpr UINT kDibFlags = 66;

// The layout of a packed bitmap, checked against the block that holds it.
struct DibLayout {
    DWORD headerSize = 0; // 40 (info header) or 12 (core header)
    int width = 0;
    int height = 0;       // rows; a top-down picture has a negative stored height
    int bitCount = 0;
    int colours = 0;      // entries of the colour table
    DWORD tableSize = 0;
    DWORD bitsOffset = 0;
    DWORD bitsSize = 0;   // bytes of pixel bits the layout needs
};
// True when a block of `size` bytes holds a whole bitmap: header, colour table and bits.
bool dibLayout(const BYTE* block, DWORD size, DibLayout* layout);

int DIB_ReadHuge(HFILE file, DWORD count, void* buffer);
int DIB_NumColors(const BYTE* header);
int DIB_PalSize(const BYTE* header);
BYTE* DIB_FindBits(BYTE* header);
int DIB_GetIntDim(const BYTE* header, int* width, int* height);
int DIB_GetBitRect(HGLOBAL dib, RECT* out);
int DIB_DrawPtr(HDC dc, const BYTE* header, const RECT* rect);
int DIB_Draw(HDC dc, HGLOBAL dib, const RECT* rect);
HPALETTE DIB_CreatePal(HGLOBAL dib);
HGLOBAL DIB_FromMemory(DWORD size, const void* bytes, BOOL from16bit);
HGLOBAL DIB_Duplicate(HGLOBAL dib, BOOL from16bit);
HGLOBAL DIB_FromFile(LPCSTR path, double* scale);
HGLOBAL DIB_FromWmfFile(LPCSTR path, double scale);
HMETAFILE DIB_OldWinMeta(HDC dc, HFILE file, BYTE** placeable);
int DIB_WmfWindow16(HMETAFILE metafile, HDC dc, const BYTE* placeable, POINT* origin, SIZE* extent);
int DIB_WmfWindow32(HENHMETAFILE metafile, const BYTE* placeable, POINT* origin, SIZE* extent);
HGLOBAL DIB_FromMetafile(HDC dc, HMETAFILE old, HENHMETAFILE enhanced, double scale, const BYTE* placeable);
HGLOBAL DIB_FromClip(UINT format, double* scale);
HGLOBAL DIB_FromBitmap(HBITMAP bitmap, HPALETTE palette);
HBITMAP DIB_ToBitmap(HGLOBAL dib, HPALETTE palette);
int DIB_Rotate(int quarterTurns, HGLOBAL* inOut);

// A guarded memory handle as the 32-bit value records and streams keep, and back.
inline DWORD dibValue(HGLOBAL h) { return DWORD(uintptr_t(h)); }
inline HGLOBAL dibHandle(DWORD v) { return HGLOBAL(uintptr_t(v)); }

} // namespace sketch
