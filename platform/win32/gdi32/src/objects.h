// The GDI objects behind the handles: pens, brushes, fonts, bitmaps, palettes, regions,
// and the table that turns 32-bit handle values into them.
#pragma once

#include <windows.h>

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "region.h"

namespace gdi32 {

// Everything a handle can stand for; `type` is the OBJ_ value GetObjectType reports.
struct Object {
    explicit Object(DWORD t) : type(t) {}
    virtual ~Object() = default;
    DWORD type;
    bool stock = false;
    int selectedCount = 0; // how many device contexts hold it now
    HGDIOBJ handle = nullptr;
};

struct Pen : Object {
    Pen() : Object(OBJ_PEN) {}
    UINT style = PS_SOLID;     // PS_ style bits with end cap, join and type
    int width = 0;             // logical units; 0 is one pixel at any mapping
    COLORREF colour = 0;
    bool extended = false;     // made by ExtCreatePen (GetObjectType reports OBJ_EXTPEN)
    UINT kind() const { return style & PS_STYLE_MASK; }
    bool cosmetic() const { return (style & PS_TYPE_MASK) == PS_COSMETIC; }
};

// A picture in 0x00RRGGBB pixels, top row first; brush patterns keep one of their own.
struct PixelImage {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
};

struct Brush : Object {
    Brush() : Object(OBJ_BRUSH) {}
    UINT style = BS_SOLID;
    COLORREF colour = 0;
    int hatch = 0;
    std::shared_ptr<PixelImage> pattern; // BS_PATTERN and BS_DIBPATTERN
};

struct Font : Object {
    Font() : Object(OBJ_FONT) {}
    LOGFONT logFont{};
};

struct Palette : Object {
    Palette() : Object(OBJ_PAL) {}
    std::vector<PALETTEENTRY> entries;
};

// A device-dependent bitmap (or DIB section): an RGB24 Cairo image surface. Monochrome
// bitmaps keep their 1 bit per pixel in what they report, their pixels are black or white.
struct Bitmap : Object {
    Bitmap() : Object(OBJ_BITMAP) {}
    ~Bitmap() override;
    cairo_surface_t* surface = nullptr;
    int width = 0, height = 0;
    int bitsPixel = 32;
    // DIB sections: the caller's view of the pixels, in its own DIB layout.
    std::vector<uint8_t> dibHeader; // BITMAPINFOHEADER and colour table as given
    uint8_t* dibBits = nullptr;
    size_t dibSize = 0;
    void pullFromDib();  // caller's bits -> surface, before GDI reads or draws
    void pushToDib();    // surface -> caller's bits, after GDI drew
};

struct RegionObject : Object {
    RegionObject() : Object(OBJ_REGION) {}
    Region region;
};

// The handle table. Values are (generation << 16) | slot with slot 1..65535, as GDI's
// own per-process limit, so every handle fits in 32 bits and a stale one is refused.
HGDIOBJ addObject(std::unique_ptr<Object> object);
Object* findObject(HGDIOBJ handle);
bool removeObject(HGDIOBJ handle);
inline HGDIOBJ handleOf(const Object* object) { return object ? object->handle : nullptr; }

template <class T>
T* find(HGDIOBJ handle, DWORD type) {
    Object* o = findObject(handle);
    return o && o->type == type ? static_cast<T*>(o) : nullptr;
}
inline Pen* findPen(HGDIOBJ h) {
    Object* o = findObject(h);
    return o && (o->type == OBJ_PEN || o->type == OBJ_EXTPEN) ? static_cast<Pen*>(o) : nullptr;
}
inline Brush* findBrush(HGDIOBJ h) { return find<Brush>(h, OBJ_BRUSH); }
inline Font* findFont(HGDIOBJ h) { return find<Font>(h, OBJ_FONT); }
inline Bitmap* findBitmap(HGDIOBJ h) { return find<Bitmap>(h, OBJ_BITMAP); }
inline Palette* findPalette(HGDIOBJ h) { return find<Palette>(h, OBJ_PAL); }
inline RegionObject* findRegion(HGDIOBJ h) { return find<RegionObject>(h, OBJ_REGION); }

// Stock objects are made once, on first use, and never deleted.
HGDIOBJ stockObject(int index);
HGDIOBJ defaultBitmap(); // the 1 x 1 monochrome bitmap a new memory DC holds

// Makes a bitmap object of the given size (pixels white, as a new bitmap of Windows is
// undefined and white is what tests expect); null when the size is refused. A caller that
// writes every pixel at once passes `Blank::No`: the white would be written for nothing,
// and on a large bitmap the fill is most of its making (the pages are touched twice).
enum class Blank { Yes, No };
std::unique_ptr<Bitmap> makeBitmap(int width, int height, int bitsPixel, Blank blank = Blank::Yes);
void paintWhite(Bitmap& bitmap); // what a blank bitmap holds

} // namespace gdi32
