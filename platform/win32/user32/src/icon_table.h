// The cursor and icon objects behind HCURSOR and HICON: a mask and an image bitmap, a
// size and a hot spot, kept in a table whose handles fit in 32 bits.
#pragma once

#include <windows.h>

namespace user32 {

struct IconObject {
    bool isIcon = true;
    POINT hotSpot{0, 0};
    int width = 0, height = 0;
    HBITMAP mask = nullptr;    // AND rows; a monochrome object's XOR rows follow them
    HBITMAP colour = nullptr;  // null for a monochrome object
    bool shared = false;       // handed out by LoadIcon/LoadCursor: never destroyed
};

// Takes ownership of the object's bitmaps; null (and the bitmaps deleted) when the table
// is full.
HICON addIcon(const IconObject& object);
// A copy of the object behind `icon`; false for a handle the table does not know.
bool findIcon(HICON icon, IconObject& object);
// Marks `icon` as shared.
void shareIcon(HICON icon);

// A new bitmap with the size, format and pixels of `bitmap`.
HBITMAP copyBitmap(HBITMAP bitmap);

} // namespace user32
