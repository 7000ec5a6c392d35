// Painting a drawing on a device context, preparing a DC with the drawing's mapping, and
// invalidating changed areas in the caller's window.
#pragma once

#include "sketch_internal.h"

namespace sketch {

int IG_PaintSketch(HDC dc, BOOL metafile, WORD zone, BYTE* header, DWORD layerMask, BOOL ghost, BOOL forceSelected,
                   const RECT* clip, const EgTransform* transform);
int IG_PaintPrepareDC(HDC dc, const BYTE* header);
int IG_PaintInflateRC(HDC dc, RECT* rect);
int IG_PaintInvalRect(WORD zone, const BYTE* header, HWND window, const RECT* rect);

} // namespace sketch
