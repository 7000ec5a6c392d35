// Image lists: equal-size images side by side in one bitmap, with an optional mask,
// drawn opaquely, transparently, blended or with an overlay; the drag image that follows
// the mouse over a locked window. HIMAGELIST is a 32-bit table handle.
#pragma once

#include "win32/types.h"

struct ImageListHandleTag;
typedef ImageListHandleTag* HIMAGELIST;

// ImageList_Create flags.
#define ILC_MASK 0x0001
#define ILC_COLOR 0x0000
#define ILC_COLORDDB 0x00FE
#define ILC_COLOR4 0x0004
#define ILC_COLOR8 0x0008
#define ILC_COLOR16 0x0010
#define ILC_COLOR24 0x0018
#define ILC_COLOR32 0x0020
#define ILC_PALETTE 0x0800

// Drawing styles; the overlay image number (1 to 4) sits in bits 8-11.
#define ILD_NORMAL 0x0000
#define ILD_TRANSPARENT 0x0001
#define ILD_BLEND25 0x0002
#define ILD_BLEND50 0x0004
#define ILD_OVERLAYMASK 0x0F00
#define ILD_MASK 0x0010
#define ILD_IMAGE 0x0020
#define ILD_ROP 0x0040
#define ILD_FOCUS ILD_BLEND25
#define ILD_SELECTED ILD_BLEND50
#define ILD_BLEND ILD_BLEND50
#define INDEXTOOVERLAYMASK(i) ((i) << 8)

#define CLR_NONE 0xFFFFFFFFL
#define CLR_DEFAULT 0xFF000000L
#define CLR_HILIGHT CLR_DEFAULT

// ImageList_Copy.
#define ILCF_MOVE 0x00000000
#define ILCF_SWAP 0x00000001

typedef struct _IMAGEINFO {
    HBITMAP hbmImage;
    HBITMAP hbmMask;
    int Unused1;
    int Unused2;
    RECT rcImage;
} IMAGEINFO, *LPIMAGEINFO;

#ifdef __cplusplus
extern "C" {
#endif

HIMAGELIST WINAPI ImageList_Create(int cx, int cy, UINT flags, int initial, int grow);
BOOL WINAPI ImageList_Destroy(HIMAGELIST himl);
HIMAGELIST WINAPI ImageList_Duplicate(HIMAGELIST himl);
int WINAPI ImageList_GetImageCount(HIMAGELIST himl);
BOOL WINAPI ImageList_SetImageCount(HIMAGELIST himl, UINT count);
BOOL WINAPI ImageList_GetIconSize(HIMAGELIST himl, int* cx, int* cy);
// Changing the size removes every image.
BOOL WINAPI ImageList_SetIconSize(HIMAGELIST himl, int cx, int cy);
BOOL WINAPI ImageList_GetImageInfo(HIMAGELIST himl, int i, IMAGEINFO* info);

// Adds the images of a bitmap strip (its width divided by the image width); the index of
// the first, -1 on failure. AddMasked makes the pixels of `mask` colour transparent.
int WINAPI ImageList_Add(HIMAGELIST himl, HBITMAP image, HBITMAP mask);
int WINAPI ImageList_AddMasked(HIMAGELIST himl, HBITMAP image, COLORREF mask);
BOOL WINAPI ImageList_Replace(HIMAGELIST himl, int i, HBITMAP image, HBITMAP mask);
// i == -1 appends the icon; the index it took, -1 on failure.
int WINAPI ImageList_ReplaceIcon(HIMAGELIST himl, int i, HICON icon);
// i == -1 removes every image.
BOOL WINAPI ImageList_Remove(HIMAGELIST himl, int i);
BOOL WINAPI ImageList_Copy(HIMAGELIST dst, int iDst, HIMAGELIST src, int iSrc, UINT flags);

COLORREF WINAPI ImageList_SetBkColor(HIMAGELIST himl, COLORREF colour);
COLORREF WINAPI ImageList_GetBkColor(HIMAGELIST himl);
// Makes image `image` overlay number `overlay` (1 to 4).
BOOL WINAPI ImageList_SetOverlayImage(HIMAGELIST himl, int image, int overlay);

BOOL WINAPI ImageList_Draw(HIMAGELIST himl, int i, HDC hdc, int x, int y, UINT style);
BOOL WINAPI ImageList_DrawEx(HIMAGELIST himl, int i, HDC hdc, int x, int y, int dx, int dy, COLORREF background,
                             COLORREF foreground, UINT style);

HICON WINAPI ImageList_GetIcon(HIMAGELIST himl, int i, UINT flags);
// `width` 0 takes the bitmap's height as the image width. Only IMAGE_BITMAP is read.
HIMAGELIST WINAPI ImageList_LoadImage(HINSTANCE instance, LPCSTR name, int width, int grow, COLORREF mask, UINT type,
                                      UINT flags);
// A list of one image: the two images drawn over each other, the second moved by dx, dy.
HIMAGELIST WINAPI ImageList_Merge(HIMAGELIST first, int i1, HIMAGELIST second, int i2, int dx, int dy);

// The drag image: one for the process, copied from the image given, drawn over the
// window given to DragEnter (window coordinates) and saved from under it while it shows.
BOOL WINAPI ImageList_BeginDrag(HIMAGELIST track, int i, int dxHotspot, int dyHotspot);
void WINAPI ImageList_EndDrag(void);
BOOL WINAPI ImageList_DragEnter(HWND lock, int x, int y);
BOOL WINAPI ImageList_DragLeave(HWND lock);
BOOL WINAPI ImageList_DragMove(int x, int y);
BOOL WINAPI ImageList_DragShowNolock(BOOL show);
BOOL WINAPI ImageList_SetDragCursorImage(HIMAGELIST drag, int i, int dxHotspot, int dyHotspot);
HIMAGELIST WINAPI ImageList_GetDragImage(POINT* position, POINT* hotspot);

#ifdef __cplusplus
} // extern "C"
#endif

#define ImageList_AddIcon(himl, icon) ImageList_ReplaceIcon(himl, -1, icon)
#define ImageList_RemoveAll(himl) ImageList_Remove(himl, -1)
#define ImageList_ExtractIcon(instance, himl, i) ImageList_GetIcon(himl, i, 0)
#define ImageList_LoadBitmap(instance, name, cx, grow, mask) \
    ImageList_LoadImage(instance, name, cx, grow, mask, IMAGE_BITMAP, 0)
