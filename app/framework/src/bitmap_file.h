// Device-independent bitmap files read into a bitmap of the screen's kind: uncompressed,
// 1, 4, 8, 24 or 32 bits per pixel. Every field is checked against the bytes before the
// bits are used; anything else gives null.
#pragma once

#include <windows.h>

#include <cstddef>

HBITMAP LireBitmapOctets(const BYTE* bytes, size_t size);
// The file's bytes (at most 64 MB are read) through LireBitmapOctets.
HBITMAP LireBitmapFichier(LPCTSTR chemin);
