// LoadImage and CopyImage for bitmaps (user32). Kept beside <windows.h> rather than in it, so that adding
// it does not touch every translation unit; include it where a bitmap file is loaded.
#pragma once

#include <windows.h>

#ifndef LR_LOADFROMFILE
#define LR_LOADFROMFILE 0x0010
#endif
#ifndef LR_MONOCHROME
#define LR_MONOCHROME 0x0001
#endif
#define LR_COPYRETURNORG 0x0004
#define LR_COPYDELETEORG 0x0008
#define LR_CREATEDIBSECTION 0x2000
#define LR_COPYFROMRESOURCE 0x4000

extern "C" {

// Bitmaps only (IMAGE_BITMAP): with LR_LOADFROMFILE `name` is a ".bmp" file (file header,
// then a packed DIB), else the module's RT_BITMAP resource as LoadBitmap; the size is the
// image's own (cx and cy are not used). The caller deletes the bitmap.
HANDLE WINAPI LoadImage(HINSTANCE instance, LPCSTR name, UINT type, int cx, int cy, UINT flags);

// Bitmaps only (IMAGE_BITMAP): a new bitmap of cx x cy pixels (0 keeps the side of the
// original) with the original stretched over it. LR_MONOCHROME makes it monochrome (a
// monochrome original stays so); LR_CREATEDIBSECTION makes it a 32-bit DIB section, else
// it has the screen's format; LR_COPYRETURNORG gives the original back when it already has
// that size and format (LR_COPYDELETEORG is then ignored); LR_COPYDELETEORG deletes the
// original once copied. NULL with the last error set for another type, a handle that is
// not a bitmap or a negative size.
HANDLE WINAPI CopyImage(HANDLE image, UINT type, int cx, int cy, UINT flags);

}  // extern "C"
