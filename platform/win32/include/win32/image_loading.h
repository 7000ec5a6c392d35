// LoadImage for bitmaps (user32). Kept beside <windows.h> rather than in it, so that adding
// it does not touch every translation unit; include it where a bitmap file is loaded.
#pragma once

#include <windows.h>

#ifndef LR_LOADFROMFILE
#define LR_LOADFROMFILE 0x0010
#endif

extern "C" {

// Bitmaps only (IMAGE_BITMAP): with LR_LOADFROMFILE `name` is a ".bmp" file (file header,
// then a packed DIB), else the module's RT_BITMAP resource as LoadBitmap; the size is the
// image's own (cx and cy are not used). The caller deletes the bitmap.
HANDLE WINAPI LoadImage(HINSTANCE instance, LPCSTR name, UINT type, int cx, int cy, UINT flags);

}  // extern "C"
