// Device-independent bitmap files: uncompressed, 1, 4, 8, 24 or 32 bits per pixel. Every
// field is checked against the bytes before the bits are used; anything else gives null
// (or false).
#pragma once

#include <windows.h>

#include <cstddef>
#include <vector>

// A checked bitmap file kept as read: its header made a BITMAPINFO of 40 bytes with its
// colour table, and the file's bytes with the rows at `offsetBits`. Drawn with
// StretchDIBits straight into a window, it needs no bitmap of its own.
struct DibFichier {
    std::vector<BYTE> info;
    std::vector<BYTE> octets;
    size_t offsetBits = 0;
    const BITMAPINFO* Info() const { return reinterpret_cast<const BITMAPINFO*>(info.data()); }
    const BYTE* Bits() const { return octets.data() + offsetBits; }
    LONG Largeur() const { return Info()->bmiHeader.biWidth; }
    LONG Hauteur() const { return Info()->bmiHeader.biHeight < 0 ? -Info()->bmiHeader.biHeight : Info()->bmiHeader.biHeight; }
};

// Checks `octets` and keeps them in `dib`; false for anything that is not a bitmap file.
bool LireDibOctets(std::vector<BYTE> octets, DibFichier& dib);
// The file's bytes (at most 64 MB are read) through LireDibOctets.
bool LireDibFichier(LPCTSTR chemin, DibFichier& dib);

// The same, made a bitmap of the screen's kind.
HBITMAP LireBitmapOctets(const BYTE* bytes, size_t size);
HBITMAP LireBitmapFichier(LPCTSTR chemin);
