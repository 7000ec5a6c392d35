// The rasteriser under the drawing calls. Shapes are drawn without antialiasing: fills
// and wide lines by Cairo, one-pixel lines by our own stepping (so that a line leaves out
// its last pixel, as in Windows). Cairo knows no bitwise raster operations, so for every
// mode other than copy the figure is first drawn into a mask and the operation is then
// applied to each destination pixel under the mask, exactly once.
#pragma once

#include <windows.h>

#include <cairo.h>

#include <functional>
#include <memory>

#include "dc.h"

namespace gdi32 {

inline uint32_t toPixel(COLORREF c) { return (uint32_t(GetRValue(c)) << 16) | (uint32_t(GetGValue(c)) << 8) | GetBValue(c); }
inline COLORREF toColour(uint32_t p) { return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF); }

uint32_t applyRop2(int rop, uint32_t pen, uint32_t dst);
uint32_t applyRop3(BYTE code, uint32_t pattern, uint32_t source, uint32_t dst);
// Whether a ternary operation reads the source or the pattern.
inline bool ropUsesSource(DWORD rop) { BYTE c = BYTE(rop >> 16); return ((c >> 2) & 0x33) != (c & 0x33); }
inline bool ropUsesPattern(DWORD rop) { BYTE c = BYTE(rop >> 16); return ((c >> 4) & 0x0F) != (c & 0x0F); }

// What fills a figure: a colour, a hatch over the background, or a pattern.
struct Paint {
    enum Kind { None, Solid, Hatch, Pattern } kind = None;
    uint32_t colour = 0, background = 0;
    bool opaqueBackground = true;
    int hatch = 0;
    std::shared_ptr<PixelImage> pattern;
    POINT origin{0, 0};
    // The pixel at device (x, y); false where a transparent hatch leaves the pixel alone.
    bool at(int x, int y, uint32_t& out) const;
};
Paint brushPaint(const DeviceContext& dc, const Brush* brush);
Paint solidPaint(COLORREF colour);

// Pixel access to an image target, in device coordinates.
struct Pixels {
    uint32_t* data = nullptr;
    int stride = 0; // in pixels
    POINT origin{0, 0};
    uint32_t& at(int x, int y) const { return data[size_t(y + origin.y) * stride + (x + origin.x)]; }
};
// Flushes Cairo and returns the pixels; call markDirty after writing.
Pixels beginPixels(DeviceContext& dc);
void endPixels(DeviceContext& dc);

// A coverage mask over a device rectangle: 0 outside, 1..127 the background of a styled
// line, 128..255 the figure.
class Mask {
public:
    explicit Mask(const RECT& box);
    ~Mask();
    Mask(const Mask&) = delete;
    Mask& operator=(const Mask&) = delete;
    const RECT& box() const { return box_; }
    bool empty() const { return box_.right <= box_.left || box_.bottom <= box_.top; }
    cairo_t* cairo(); // draws in device coordinates, no antialiasing
    uint8_t* row(int y);
    void set(int x, int y, uint8_t v);
    void flush();
private:
    RECT box_;
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
};

// Applies the DC's ROP2 mode with `paint` for the figure (and `background` for the gaps
// of styled lines, when given) to the pixels under the mask.
void applyMask(DeviceContext& dc, Mask& mask, const Paint& paint, const Paint* background);

using PathBuilder = std::function<void(cairo_t*)>;
// Fills the path (device coordinates) with the paint under the DC's ROP2 mode.
void fillPath(DeviceContext& dc, const PathBuilder& path, const RECT& bounds, const Paint& paint, int fillMode);
// Strokes the path with a geometric pen of the given device width.
void strokePath(DeviceContext& dc, const PathBuilder& path, const RECT& bounds, double width, const Pen& pen);

// One-pixel lines through device points, each segment leaving out its last pixel; a
// closed figure comes back to its start. Dashes follow the pen style; their gaps take
// the background colour in opaque mode.
void cosmeticLines(DeviceContext& dc, const POINT* points, int count, bool closed, const Pen& pen);

// Draws with the DC's current pen along a device-space path: one-pixel lines for
// cosmetic widths (the path is flattened), Cairo strokes otherwise.
void strokeWithPen(DeviceContext& dc, const PathBuilder& path, const RECT& bounds);
double penDeviceWidth(const DeviceContext& dc, const Pen& pen);

RECT boundsOf(const POINT* points, int count, int margin);

} // namespace gdi32
