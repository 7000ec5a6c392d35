// Device context objects: creation of the kinds Windows has, their default state, object
// selection and the Cairo context on their target.
#include "dc.h"

#include <cairo-pdf.h>

#include "gdi32/surface.h"
#include "printer_setup.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <unistd.h>

namespace gdi32 {

namespace {

// The screen the layer reports: 96 dots per inch, by default on a 1920 x 1440 display, a
// size whose millimetres are whole (508 x 381) so that the metric modes keep square units.
constexpr int kDefaultWidth = 1920, kDefaultHeight = 1440;
std::atomic<int> screenWidth{kDefaultWidth}, screenHeight{kDefaultHeight};

int millimetres(int pixels) { return int(std::lround(pixels * 25.4 / 96)); }

} // namespace

void setScreenSize(int width, int height) {
    if (width <= 0 || height <= 0) width = kDefaultWidth, height = kDefaultHeight;
    screenWidth = width;
    screenHeight = height;
}

DeviceCaps screenCaps() {
    const int width = screenWidth, height = screenHeight;
    DeviceGeometry geometry{width, height, millimetres(width), millimetres(height), 96, 96};
    return DeviceCaps{geometry, DT_RASDISPLAY, 32, width, height};
}
// The printable area is the whole page.
DeviceCaps printerCaps(const DEVMODEA& settings) {
    DeviceGeometry g = printerGeometry(settings);
    return DeviceCaps{g, DT_RASPRINTER, 24, g.horzRes, g.vertRes};
}

DeviceContext::DeviceContext(DcKind k)
    : Object(k == DcKind::Memory ? OBJ_MEMDC
             : k == DcKind::MetaFile ? OBJ_METADC
             : k == DcKind::EnhMetaFile ? OBJ_ENHMETADC
                                        : OBJ_DC),
      kind(k) {
    if (k == DcKind::Printer) printerSettings = defaultDevMode();
    caps = k == DcKind::Printer ? printerCaps(printerSettings) : screenCaps();
}

DeviceContext::~DeviceContext() {
    if (cr_) cairo_destroy(cr_);
    if (ownsSurface && surface) cairo_surface_destroy(surface);
    if (!pdfTemporary.empty()) unlink(pdfTemporary.c_str());
}

void DeviceContext::targetChanged() {
    if (cr_) cairo_destroy(cr_);
    cr_ = nullptr;
    clipDirty = true;
}

void DeviceContext::prepareTarget() {
    if (!beforeFirstUse) return;
    std::function<void(HDC)> prepare = std::move(beforeFirstUse);
    beforeFirstUse = nullptr;
    prepare(static_cast<HDC>(handle));
}

cairo_t* DeviceContext::cairo() {
    if (!surface) return nullptr;
    prepareTarget();
    // A Cairo context in an error state draws nothing ever after: start a fresh one.
    if (cr_ && cairo_status(cr_) != CAIRO_STATUS_SUCCESS) targetChanged();
    if (!cr_) {
        cr_ = cairo_create(surface);
        clipDirty = true;
    }
    if (clipDirty) {
        cairo_reset_clip(cr_);
        cairo_identity_matrix(cr_);
        if (kind == DcKind::Printer) cairo_scale(cr_, 72.0 / caps.geometry.logPixelsX, 72.0 / caps.geometry.logPixelsY);
        cairo_translate(cr_, origin.x, origin.y);
        cairo_new_path(cr_);
        if (s.clip) {
            for (const RECT& r : s.clip->rects())
                cairo_rectangle(cr_, r.left, r.top, r.right - r.left, r.bottom - r.top);
        } else {
            cairo_rectangle(cr_, 0, 0, surfaceSize.cx, surfaceSize.cy);
        }
        cairo_clip(cr_);
        cairo_set_antialias(cr_, kind == DcKind::Printer ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
        clipDirty = false;
    }
    return cr_;
}

RECT DeviceContext::clipBox() const {
    RECT box{0, 0, surfaceSize.cx, surfaceSize.cy};
    if (hasPixels()) {
        // A DC over a borrowed surface (a window's part of its top-level window) may be
        // larger than what the surface holds: pixels are only ever written inside it.
        box.left = std::max<LONG>(box.left, -origin.x);
        box.top = std::max<LONG>(box.top, -origin.y);
        box.right = std::min<LONG>(box.right, cairo_image_surface_get_width(surface) - origin.x);
        box.bottom = std::min<LONG>(box.bottom, cairo_image_surface_get_height(surface) - origin.y);
        if (box.right < box.left) box.right = box.left;
        if (box.bottom < box.top) box.bottom = box.top;
    }
    if (s.clip) {
        RECT b = s.clip->bounds();
        box.left = std::max(box.left, b.left);
        box.top = std::max(box.top, b.top);
        box.right = std::min(box.right, b.right);
        box.bottom = std::min(box.bottom, b.bottom);
        if (box.right < box.left) box.right = box.left;
        if (box.bottom < box.top) box.bottom = box.top;
    }
    return box;
}

DeviceContext* findDC(HDC hdc) {
    Object* o = findObject(hdc);
    if (!o || (o->type != OBJ_DC && o->type != OBJ_MEMDC && o->type != OBJ_METADC && o->type != OBJ_ENHMETADC)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    return static_cast<DeviceContext*>(o);
}

DeviceContext* drawingDC(HDC hdc) {
    DeviceContext* dc = findDC(hdc);
    if (dc && dc->recording()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    return dc;
}

HGDIOBJ selectInto(DeviceContext& dc, HGDIOBJ handle) {
    Object* o = findObject(handle);
    if (!o) return nullptr;
    HGDIOBJ* slot = nullptr;
    switch (o->type) {
    case OBJ_PEN:
    case OBJ_EXTPEN: slot = &dc.s.pen; break;
    case OBJ_BRUSH: slot = &dc.s.brush; break;
    case OBJ_FONT: slot = &dc.s.font; break;
    case OBJ_PAL: slot = &dc.s.palette; break;
    case OBJ_BITMAP: {
        if (dc.kind != DcKind::Memory) return nullptr;
        // A bitmap lives in one memory DC at a time; the stock one may be shared.
        if (o->selectedCount > 0 && !o->stock && dc.s.bitmap != handle) return nullptr;
        slot = &dc.s.bitmap;
        break;
    }
    default: return nullptr;
    }
    HGDIOBJ previous = *slot;
    if (previous == handle) return previous;
    if (Object* p = findObject(previous)) --p->selectedCount;
    ++o->selectedCount;
    *slot = handle;
    if (o->type == OBJ_BITMAP) {
        Bitmap* b = static_cast<Bitmap*>(o);
        dc.surface = b->surface;
        dc.surfaceSize = SIZE{b->width, b->height};
        dc.targetChanged();
    }
    return previous;
}

void releaseSelections(DeviceContext& dc) {
    auto release = [](HGDIOBJ h) { if (Object* o = findObject(h)) --o->selectedCount; };
    release(dc.s.pen);
    release(dc.s.brush);
    release(dc.s.font);
    release(dc.s.palette);
    release(dc.s.bitmap);
    dc.s.pen = dc.s.brush = dc.s.font = dc.s.palette = dc.s.bitmap = nullptr;
}

HDC newDC(std::unique_ptr<DeviceContext> dc) {
    DeviceContext& d = *dc;
    selectInto(d, stockObject(BLACK_PEN));
    selectInto(d, stockObject(WHITE_BRUSH));
    selectInto(d, stockObject(SYSTEM_FONT));
    selectInto(d, stockObject(DEFAULT_PALETTE));
    if (d.kind == DcKind::Memory) selectInto(d, defaultBitmap());
    return static_cast<HDC>(addObject(std::move(dc)));
}

} // namespace gdi32

using namespace gdi32;

HDC WINAPI CreateCompatibleDC(HDC hdc) {
    DeviceContext* source = hdc ? findDC(hdc) : nullptr;
    if (hdc && !source) return nullptr;
    auto dc = std::make_unique<DeviceContext>(DcKind::Memory);
    // A memory DC reports the device it is compatible with (a printer's resolution).
    if (source && !source->recording()) dc->caps = source->caps;
    return newDC(std::move(dc));
}

namespace {

// "DISPLAY" names the screen; any other device name is a printer, whose pages go to the
// PDF file named by StartDoc (or by the output argument here), its page set by the device
// mode.
HDC createDeviceDC(LPCSTR driver, LPCSTR device, LPCSTR output, const void* devMode, bool information) {
    bool display = (driver && strcasecmp(driver, "DISPLAY") == 0) || (device && strcasecmp(device, "DISPLAY") == 0) ||
                   (!driver && !device);
    auto dc = std::make_unique<DeviceContext>(display ? (information ? DcKind::Information : DcKind::Display)
                                                      : (information ? DcKind::Information : DcKind::Printer));
    if (!display) {
        dc->printerSettings = defaultDevMode();
        mergeDevMode(dc->printerSettings, devMode);
        dc->caps = printerCaps(dc->printerSettings);
    }
    if (display && !information) {
        // A screen DC draws on a screen image of its own until the window layer shows one.
        dc->surface = createImageSurface(CAIRO_FORMAT_RGB24, dc->caps.geometry.horzRes, dc->caps.geometry.vertRes);
        dc->ownsSurface = true;
        dc->surfaceSize = SIZE{dc->caps.geometry.horzRes, dc->caps.geometry.vertRes};
    }
    if (!display && !information && output) dc->pdfPath = output;
    return newDC(std::move(dc));
}

} // namespace

HDC WINAPI CreateDC(LPCSTR driver, LPCSTR device, LPCSTR output, const void* devMode) {
    return createDeviceDC(driver, device, output, devMode, false);
}

HDC WINAPI CreateIC(LPCSTR driver, LPCSTR device, LPCSTR output, const void* devMode) {
    return createDeviceDC(driver, device, output, devMode, true);
}

BOOL WINAPI DeleteDC(HDC hdc) {
    DeviceContext* dc = findDC(hdc);
    if (!dc) return FALSE;
    if (dc->recorder) {
        auto& open = openRecorders();
        open.erase(std::remove(open.begin(), open.end(), dc->recorder.get()), open.end());
    }
    if (dc->inDocument) AbortDoc(hdc);
    releaseSelections(*dc);
    for (DcState& st : dc->saved) st.pen = st.brush = st.font = st.palette = st.bitmap = nullptr;
    return removeObject(hdc);
}

int WINAPI SaveDC(HDC hdc) {
    DeviceContext* dc = findDC(hdc);
    if (!dc) return 0;
    if (dc->recorder) dc->recorder->value(ValueCall::SaveDC, 0);
    dc->saved.push_back(dc->s);
    return int(dc->saved.size());
}

BOOL WINAPI RestoreDC(HDC hdc, int which) {
    DeviceContext* dc = findDC(hdc);
    if (!dc) return FALSE;
    int count = int(dc->saved.size());
    int index = which < 0 ? count + which : which - 1; // negative: relative to the latest
    if (index < 0 || index >= count) return FALSE;
    if (dc->recorder) dc->recorder->value(ValueCall::RestoreDC, which < 0 ? which : which - count - 1);
    DcState st = dc->saved[index];
    dc->saved.resize(index);
    // Objects come back through selection so that the counts stay right; one deleted
    // meanwhile is left out and the current one stays.
    for (HGDIOBJ h : {st.pen, st.brush, st.font, st.palette, st.bitmap})
        if (h && findObject(h)) selectInto(*dc, h);
    st.pen = dc->s.pen;
    st.brush = dc->s.brush;
    st.font = dc->s.font;
    st.palette = dc->s.palette;
    st.bitmap = dc->s.bitmap;
    dc->s = st;
    dc->clipChanged();
    return TRUE;
}

int WINAPI GetDeviceCaps(HDC hdc, int index) {
    DeviceContext* dc = findDC(hdc);
    if (!dc) return 0;
    const DeviceCaps& c = dc->caps;
    const DeviceGeometry& g = c.geometry;
    switch (index) {
    case DRIVERVERSION: return 0x4000;
    case TECHNOLOGY: return dc->kind == DcKind::MetaFile ? DT_METAFILE : c.technology;
    case HORZSIZE: return g.horzSizeMm;
    case VERTSIZE: return g.vertSizeMm;
    case HORZRES: return g.horzRes;
    case VERTRES: return g.vertRes;
    case LOGPIXELSX: return g.logPixelsX;
    case LOGPIXELSY: return g.logPixelsY;
    case BITSPIXEL: return c.bitsPixel;
    case PLANES: return 1;
    case NUMBRUSHES:
    case NUMPENS:
    case NUMCOLORS: return -1;
    case NUMFONTS: return 0;
    case ASPECTX:
    case ASPECTY: return 36;
    case ASPECTXY: return 51;
    case SIZEPALETTE:
    case NUMRESERVED: return 0;
    case COLORRES: return 24;
    case RASTERCAPS: return RC_BITBLT | RC_BITMAP64 | RC_DI_BITMAP | RC_DIBTODEV | RC_STRETCHBLT | RC_STRETCHDIB;
    case PHYSICALWIDTH: return c.technology == DT_RASPRINTER ? c.physicalWidth : 0;
    case PHYSICALHEIGHT: return c.technology == DT_RASPRINTER ? c.physicalHeight : 0;
    case PHYSICALOFFSETX:
    case PHYSICALOFFSETY: return 0;
    default: return 0;
    }
}

HGDIOBJ WINAPI SelectObject(HDC hdc, HGDIOBJ object) {
    DeviceContext* dc = findDC(hdc);
    Object* o = findObject(object);
    if (!dc || !o) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    if (o->type == OBJ_REGION) {
        int r = SelectClipRgn(hdc, static_cast<HRGN>(object));
        return reinterpret_cast<HGDIOBJ>(intptr_t(r == ERROR ? -1 : r));
    }
    if (dc->recorder) {
        if (o->type == OBJ_BITMAP) return nullptr;
        dc->recorder->selectObject(object);
    }
    return selectInto(*dc, object);
}

HGDIOBJ WINAPI GetCurrentObject(HDC hdc, UINT type) {
    DeviceContext* dc = findDC(hdc);
    if (!dc) return nullptr;
    switch (type) {
    case OBJ_PEN:
    case OBJ_EXTPEN: return dc->s.pen;
    case OBJ_BRUSH: return dc->s.brush;
    case OBJ_FONT: return dc->s.font;
    case OBJ_PAL: return dc->s.palette;
    case OBJ_BITMAP: return dc->s.bitmap;
    default: return nullptr;
    }
}
