// The bitmap object (type 11): a packed bitmap owned by the object, stretched into the
// object rectangle.
#pragma once

#include "sketch_internal.h"

namespace sketch {

constexpr int kBmpMemory = 18;
constexpr int kBmpRecordSize = 22;

// Creates the object; on success the drawing owns the bitmap and *bitmap is cleared.
DWORD IG_BmpCreate(WORD zone, BYTE* header, const RECT* rect, HGLOBAL* bitmap);
int IG_BmpDelete(WORD zone, BYTE* header, DWORD id, RECT* repaint);
int IG_BmpDraw2(HDC dc, BOOL metafile, const BYTE* header, BOOL ghost, const EgTransform* transform,
                const BYTE* lockedBitmap, const BYTE* record);

} // namespace sketch
