// USER32 cursors, icons and bitmaps of resources: HCURSOR and HICON objects (32-bit table
// handles), the standard shapes, loading from a module's resources, drawing through GDI.
#pragma once

#include "win32/types.h"

#define IDC_ARROW MAKEINTRESOURCE(32512)
#define IDC_IBEAM MAKEINTRESOURCE(32513)
#define IDC_WAIT MAKEINTRESOURCE(32514)
#define IDC_CROSS MAKEINTRESOURCE(32515)
#define IDC_UPARROW MAKEINTRESOURCE(32516)
#define IDC_SIZE MAKEINTRESOURCE(32640)
#define IDC_ICON MAKEINTRESOURCE(32641)
#define IDC_SIZENWSE MAKEINTRESOURCE(32642)
#define IDC_SIZENESW MAKEINTRESOURCE(32643)
#define IDC_SIZEWE MAKEINTRESOURCE(32644)
#define IDC_SIZENS MAKEINTRESOURCE(32645)
#define IDC_SIZEALL MAKEINTRESOURCE(32646)
#define IDC_NO MAKEINTRESOURCE(32648)
#define IDC_APPSTARTING MAKEINTRESOURCE(32650)
#define IDC_HELP MAKEINTRESOURCE(32651)

#define IDI_APPLICATION MAKEINTRESOURCE(32512)
#define IDI_HAND MAKEINTRESOURCE(32513)
#define IDI_QUESTION MAKEINTRESOURCE(32514)
#define IDI_EXCLAMATION MAKEINTRESOURCE(32515)
#define IDI_ASTERISK MAKEINTRESOURCE(32516)
#define IDI_WINLOGO MAKEINTRESOURCE(32517)
#define IDI_WARNING IDI_EXCLAMATION
#define IDI_ERROR IDI_HAND
#define IDI_INFORMATION IDI_ASTERISK

// DrawIconEx.
#define DI_MASK 0x0001
#define DI_IMAGE 0x0002
#define DI_NORMAL 0x0003
#define DI_COMPAT 0x0004
#define DI_DEFAULTSIZE 0x0008

// LookupIconIdFromDirectoryEx and CreateIconFromResourceEx.
#define LR_DEFAULTCOLOR 0x0000
#define LR_MONOCHROME 0x0001
#define LR_DEFAULTSIZE 0x0040
#define LR_SHARED 0x8000
// LoadImage and CopyImage.
#define LR_COPYRETURNORG 0x0004
#define LR_COPYDELETEORG 0x0008
#define LR_LOADFROMFILE 0x0010
#define LR_CREATEDIBSECTION 0x2000
#define LR_COPYFROMRESOURCE 0x4000

#define ERROR_INVALID_CURSOR_HANDLE 1402L
#define ERROR_INVALID_ICON_HANDLE 1414L

typedef struct _ICONINFO {
    BOOL fIcon;
    DWORD xHotspot;
    DWORD yHotspot;
    HBITMAP hbmMask;   // a monochrome icon's is twice as high: AND rows, then XOR rows
    HBITMAP hbmColor;  // null for a monochrome icon or cursor
} ICONINFO, *PICONINFO;

extern "C" {

// `instance` NULL gives the standard shapes (IDC_*, IDI_*), 32 x 32 as Windows 95 drew
// them; otherwise the module's RT_GROUP_CURSOR / RT_GROUP_ICON resource of that name, the
// image nearest to 32 x 32. The handle is shared: the same one each time, and destroying
// it does nothing.
HCURSOR WINAPI LoadCursor(HINSTANCE instance, LPCSTR name);
HICON WINAPI LoadIcon(HINSTANCE instance, LPCSTR name);
// The module's RT_BITMAP resource as a bitmap of the screen's format; the caller deletes it.
HBITMAP WINAPI LoadBitmap(HINSTANCE instance, LPCSTR name);

// `andBits` and `xorBits` are monochrome rows padded to 16 bits, top row first; an icon's
// XOR bits may have `planes` x `bitsPixel` bits per pixel.
HCURSOR WINAPI CreateCursor(HINSTANCE instance, int xHotSpot, int yHotSpot, int width, int height,
                            const void* andBits, const void* xorBits);
HICON WINAPI CreateIcon(HINSTANCE instance, int width, int height, BYTE planes, BYTE bitsPixel,
                        const BYTE* andBits, const BYTE* xorBits);
// The bitmaps are copied: the caller keeps its own, and GetIconInfo's are new copies.
HICON WINAPI CreateIconIndirect(PICONINFO info);
BOOL WINAPI GetIconInfo(HICON icon, PICONINFO info);
HICON WINAPI CopyIcon(HICON icon);
BOOL WINAPI DestroyIcon(HICON icon);
BOOL WINAPI DestroyCursor(HCURSOR cursor);

// The id of the image of an icon or cursor directory (RT_GROUP_ICON / RT_GROUP_CURSOR
// bytes) nearest to `width` x `height` (0: 32 x 32); 0 for a malformed directory.
int WINAPI LookupIconIdFromDirectoryEx(PBYTE directory, BOOL icon, int width, int height, UINT flags);
int WINAPI LookupIconIdFromDirectory(PBYTE directory, BOOL icon);
// An icon or cursor from the bytes of an RT_ICON / RT_CURSOR resource (a cursor's start
// with its hot spot). `size` bounds every read; a malformed image gives NULL.
HICON WINAPI CreateIconFromResourceEx(PBYTE bits, DWORD size, BOOL icon, DWORD version, int width, int height, UINT flags);
HICON WINAPI CreateIconFromResource(PBYTE bits, DWORD size, BOOL icon, DWORD version);

// Draws through the icon's mask (AND) and image (XOR); DrawIconEx scales to `width` x
// `height` (0 with DI_DEFAULTSIZE or alone: the icon's own size). Step and brush unused.
BOOL WINAPI DrawIcon(HDC hdc, int x, int y, HICON icon);
BOOL WINAPI DrawIconEx(HDC hdc, int x, int y, HICON icon, int width, int height, UINT step, HBRUSH brush, UINT flags);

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

} // extern "C"
