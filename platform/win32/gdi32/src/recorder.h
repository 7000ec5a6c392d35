// What a metafile device context does with each call: the two metafile formats each
// implement this and turn the calls into their own records.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace gdi32 {

// Calls that carry one integer (modes, SaveDC/RestoreDC) or one colour.
enum class ValueCall { MapMode, BkMode, Rop2, PolyFillMode, StretchBltMode, TextAlign, TextCharExtra, ArcDirection, SaveDC, RestoreDC, TextColour, BkColour };
// Calls that carry one point or size.
enum class PointCall { MoveTo, LineTo, WindowOrg, WindowExt, ViewportOrg, ViewportExt, OffsetWindowOrg, OffsetViewportOrg, BrushOrg };
// Calls that carry a rectangle.
enum class RectCall { Rectangle, Ellipse, IntersectClip, ExcludeClip };
// Calls that carry a bounding rectangle and two radial points.
enum class ArcCall { Arc, ArcTo, Chord, Pie };
enum class PolyCall { Polyline, PolylineTo, Polygon };

class Recorder {
public:
    virtual ~Recorder() = default;
    virtual void value(ValueCall call, int32_t v) = 0;
    virtual void point(PointCall call, int x, int y) = 0;
    virtual void rect(RectCall call, const RECT& r) = 0;
    virtual void roundRect(const RECT& r, int width, int height) = 0;
    virtual void arc(ArcCall call, const RECT& box, POINT start, POINT end) = 0;
    virtual void poly(PolyCall call, const POINT* points, int count) = 0;
    virtual void polyPolygon(const POINT* points, const INT* counts, int polygons) = 0;
    virtual void setPixel(int x, int y, COLORREF colour) = 0;
    // False when the format cannot hold the text: nothing is recorded.
    virtual bool text(int x, int y, UINT options, const RECT* rect, const char* text, UINT count, const INT* dx) = 0;
    virtual void patBlt(int x, int y, int w, int h, DWORD rop) = 0;
    // A packed DIB (header, colours, bits) stretched to the destination.
    virtual void stretchDib(int xd, int yd, int wd, int hd, int xs, int ys, int ws, int hs,
                            const std::vector<uint8_t>& packedDib, DWORD rop) = 0;
    virtual void selectObject(HGDIOBJ object) = 0;
    virtual void deleteObject(HGDIOBJ object) = 0;     // the object is being deleted
    virtual void selectClipRegion(HGDIOBJ region) = 0; // null: no clipping
};

// Recorders that are open now: DeleteObject tells each of them.
std::vector<Recorder*>& openRecorders();

} // namespace gdi32
