// Device contexts: the drawing state of Windows (objects, mapping, colours, modes, clip
// region, saved states) over a target that is a Cairo image surface (memory and window
// DCs), a PDF surface (printer DCs), nothing (information DCs) or a metafile recorder.
#pragma once

#include <windows.h>

#include <cairo.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "mapping.h"
#include "objects.h"
#include "recorder.h"

namespace gdi32 {

enum class DcKind { Memory, Display, Information, Printer, Surface, MetaFile, EnhMetaFile };

// What SaveDC keeps and RestoreDC brings back.
struct DcState {
    HGDIOBJ pen = nullptr, brush = nullptr, font = nullptr, bitmap = nullptr, palette = nullptr;
    Mapping mapping;
    POINT position{0, 0};
    COLORREF textColour = RGB(0, 0, 0), bkColour = RGB(255, 255, 255);
    int bkMode = OPAQUE, rop2 = R2_COPYPEN, polyFillMode = ALTERNATE, arcDirection = AD_COUNTERCLOCKWISE;
    int stretchMode = BLACKONWHITE;
    UINT textAlign = TA_LEFT | TA_TOP;
    int charExtra = 0;
    POINT brushOrg{0, 0};
    std::optional<Region> clip; // device units; none: the whole surface
};

struct DeviceCaps {
    DeviceGeometry geometry;
    int technology, bitsPixel, physicalWidth, physicalHeight;
};

struct DeviceContext : Object {
    explicit DeviceContext(DcKind k);
    ~DeviceContext() override;

    DcKind kind;
    DcState s;
    std::vector<DcState> saved;
    DeviceCaps caps{};
    Placement placement;
    std::unique_ptr<Recorder> recorder;

    // The target: an image surface (selected bitmap or a surface handed over by the window
    // layer, shown at `origin`), or the printer's PDF surface while a page is open.
    cairo_surface_t* surface = nullptr;
    bool ownsSurface = false;
    POINT origin{0, 0};
    SIZE surfaceSize{0, 0};
    // Run once, before the target's pixels are first drawn on or read (the window layer
    // composes the windows onto the screen only under a screen DC that is used).
    std::function<void(HDC)> beforeFirstUse;
    void prepareTarget();

    // Printing, and the file a metafile DC writes when it is closed.
    std::string pdfPath, pdfTemporary, metaFilePath;
    bool inDocument = false, inPage = false;
    DEVMODEA printerSettings{}; // a printer's paper and orientation
    ABORTPROC abortProc = nullptr;

    // A Cairo context on the target, rebuilt when the target or the clip region changes.
    cairo_t* cairo();
    void targetChanged();
    void clipChanged() { clipDirty = true; }
    bool hasPixels() const { return surface && cairo_surface_get_type(surface) == CAIRO_SURFACE_TYPE_IMAGE; }
    bool recording() const { return recorder != nullptr; }
    // Device rectangle drawing may touch: the surface bounds within the clip region.
    RECT clipBox() const;
    const Region* clipRegion() const { return s.clip ? &*s.clip : nullptr; }

    POINT toDevice(POINT lp) const { return gdi32::toDevice(s.mapping, placement, lp); }
    POINT toLogical(POINT dp) const { return gdi32::toLogical(s.mapping, placement, dp); }

    Pen* pen() const { return findPen(s.pen); }
    Brush* brush() const { return findBrush(s.brush); }
    Font* font() const { return findFont(s.font); }
    Bitmap* bitmap() const { return findBitmap(s.bitmap); }

private:
    cairo_t* cr_ = nullptr;
    bool clipDirty = true;
};

DeviceContext* findDC(HDC hdc);
// A DC that draws: not a metafile recorder; sets ERROR_INVALID_HANDLE otherwise.
DeviceContext* drawingDC(HDC hdc);

// Selects an object into a DC, keeping the counts that stop a selected object being
// deleted; returns the previous one of that kind, null on failure.
HGDIOBJ selectInto(DeviceContext& dc, HGDIOBJ object);
void releaseSelections(DeviceContext& dc);

DeviceCaps screenCaps();
DeviceCaps printerCaps(const DEVMODEA& settings);

HDC newDC(std::unique_ptr<DeviceContext> dc);

} // namespace gdi32
