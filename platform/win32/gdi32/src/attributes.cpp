// The simple state of a device context: mapping, colours, modes, current position.
// Each setter also goes to the metafile recorder of a recording DC.
#include "dc.h"

using namespace gdi32;

namespace {

template <class T>
T swapValue(T& field, T value) {
    T old = field;
    field = value;
    return old;
}

// Sets an integer mode after checking its range; records it on a metafile DC.
int setMode(HDC hdc, int DcState::*field, int value, int low, int high, ValueCall call) {
    DeviceContext* dc = findDC(hdc);
    if (!dc || value < low || value > high) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (dc->recorder) dc->recorder->value(call, value);
    return swapValue(dc->s.*field, value);
}

int getMode(HDC hdc, int DcState::*field) {
    DeviceContext* dc = findDC(hdc);
    return dc ? dc->s.*field : 0;
}

} // namespace

int WINAPI SetMapMode(HDC hdc, int mode) {
    DeviceContext* dc = findDC(hdc);
    if (!dc || mode < MM_TEXT || mode > MM_ANISOTROPIC) return 0;
    if (dc->recorder) dc->recorder->value(ValueCall::MapMode, mode);
    int old = dc->s.mapping.mode;
    applyMapMode(dc->s.mapping, mode, dc->caps.geometry);
    return old;
}

int WINAPI GetMapMode(HDC hdc) {
    DeviceContext* dc = findDC(hdc);
    return dc ? dc->s.mapping.mode : 0;
}

namespace {

BOOL setPair(HDC hdc, PointCall call, int x, int y, LONG* previousX, LONG* previousY) {
    DeviceContext* dc = findDC(hdc);
    if (!dc) return FALSE;
    Mapping& m = dc->s.mapping;
    POINT* origin = nullptr;
    SIZE* extent = nullptr;
    switch (call) {
    case PointCall::WindowOrg: origin = &m.windowOrg; break;
    case PointCall::ViewportOrg: origin = &m.viewportOrg; break;
    case PointCall::WindowExt: extent = &m.windowExt; break;
    case PointCall::ViewportExt: extent = &m.viewportExt; break;
    default: return FALSE;
    }
    if (origin) {
        if (previousX) { *previousX = origin->x; *previousY = origin->y; }
        if (dc->recorder) dc->recorder->point(call, x, y);
        *origin = POINT{x, y};
        return TRUE;
    }
    if (previousX) { *previousX = extent->cx; *previousY = extent->cy; }
    // A Windows metafile DC has no mapping of its own: it records the extents whatever its
    // mode, and the DC the metafile plays into decides whether they count (the caller's
    // MM_ANISOTROPIC viewport scales the recorded window onto it).
    const bool recordsAlways = dc->kind == DcKind::MetaFile && x != 0 && y != 0;
    if (recordsAlways) dc->recorder->point(call, x, y);
    // The fixed modes keep their extents; a zero extent is refused.
    if (extentsFixed(m)) return TRUE;
    if (x == 0 || y == 0) return FALSE;
    if (dc->recorder && !recordsAlways) dc->recorder->point(call, x, y);
    *extent = SIZE{x, y};
    adjustIsotropic(m, dc->caps.geometry);
    return TRUE;
}

} // namespace

BOOL WINAPI SetWindowOrgEx(HDC hdc, int x, int y, LPPOINT p) {
    return setPair(hdc, PointCall::WindowOrg, x, y, p ? &p->x : nullptr, p ? &p->y : nullptr);
}
BOOL WINAPI SetViewportOrgEx(HDC hdc, int x, int y, LPPOINT p) {
    return setPair(hdc, PointCall::ViewportOrg, x, y, p ? &p->x : nullptr, p ? &p->y : nullptr);
}
BOOL WINAPI SetWindowExtEx(HDC hdc, int cx, int cy, LPSIZE s) {
    return setPair(hdc, PointCall::WindowExt, cx, cy, s ? &s->cx : nullptr, s ? &s->cy : nullptr);
}
BOOL WINAPI SetViewportExtEx(HDC hdc, int cx, int cy, LPSIZE s) {
    return setPair(hdc, PointCall::ViewportExt, cx, cy, s ? &s->cx : nullptr, s ? &s->cy : nullptr);
}

BOOL WINAPI OffsetWindowOrgEx(HDC hdc, int dx, int dy, LPPOINT previous) {
    DeviceContext* dc = findDC(hdc);
    if (!dc) return FALSE;
    POINT o = dc->s.mapping.windowOrg;
    return SetWindowOrgEx(hdc, o.x + dx, o.y + dy, previous);
}

BOOL WINAPI OffsetViewportOrgEx(HDC hdc, int dx, int dy, LPPOINT previous) {
    DeviceContext* dc = findDC(hdc);
    if (!dc) return FALSE;
    POINT o = dc->s.mapping.viewportOrg;
    return SetViewportOrgEx(hdc, o.x + dx, o.y + dy, previous);
}

BOOL WINAPI GetWindowOrgEx(HDC hdc, LPPOINT p) {
    DeviceContext* dc = findDC(hdc);
    if (!dc || !p) return FALSE;
    *p = dc->s.mapping.windowOrg;
    return TRUE;
}
BOOL WINAPI GetViewportOrgEx(HDC hdc, LPPOINT p) {
    DeviceContext* dc = findDC(hdc);
    if (!dc || !p) return FALSE;
    *p = dc->s.mapping.viewportOrg;
    return TRUE;
}
BOOL WINAPI GetWindowExtEx(HDC hdc, LPSIZE s) {
    DeviceContext* dc = findDC(hdc);
    if (!dc || !s) return FALSE;
    *s = dc->s.mapping.windowExt;
    return TRUE;
}
BOOL WINAPI GetViewportExtEx(HDC hdc, LPSIZE s) {
    DeviceContext* dc = findDC(hdc);
    if (!dc || !s) return FALSE;
    *s = dc->s.mapping.viewportExt;
    return TRUE;
}

BOOL WINAPI LPtoDP(HDC hdc, LPPOINT points, int count) {
    DeviceContext* dc = findDC(hdc);
    if (!dc || (!points && count > 0)) return FALSE;
    for (int i = 0; i < count; ++i) points[i] = dc->toDevice(points[i]);
    return TRUE;
}

BOOL WINAPI DPtoLP(HDC hdc, LPPOINT points, int count) {
    DeviceContext* dc = findDC(hdc);
    if (!dc || (!points && count > 0)) return FALSE;
    for (int i = 0; i < count; ++i) points[i] = dc->toLogical(points[i]);
    return TRUE;
}

int WINAPI SetROP2(HDC hdc, int rop) { return setMode(hdc, &DcState::rop2, rop, R2_BLACK, R2_WHITE, ValueCall::Rop2); }
int WINAPI GetROP2(HDC hdc) { return getMode(hdc, &DcState::rop2); }
int WINAPI SetBkMode(HDC hdc, int mode) { return setMode(hdc, &DcState::bkMode, mode, TRANSPARENT, OPAQUE, ValueCall::BkMode); }
int WINAPI GetBkMode(HDC hdc) { return getMode(hdc, &DcState::bkMode); }
int WINAPI SetPolyFillMode(HDC hdc, int mode) { return setMode(hdc, &DcState::polyFillMode, mode, ALTERNATE, WINDING, ValueCall::PolyFillMode); }
int WINAPI GetPolyFillMode(HDC hdc) { return getMode(hdc, &DcState::polyFillMode); }
int WINAPI SetArcDirection(HDC hdc, int d) { return setMode(hdc, &DcState::arcDirection, d, AD_COUNTERCLOCKWISE, AD_CLOCKWISE, ValueCall::ArcDirection); }
int WINAPI GetArcDirection(HDC hdc) { return getMode(hdc, &DcState::arcDirection); }
int WINAPI SetStretchBltMode(HDC hdc, int m) { return setMode(hdc, &DcState::stretchMode, m, BLACKONWHITE, HALFTONE, ValueCall::StretchBltMode); }
int WINAPI GetStretchBltMode(HDC hdc) { return getMode(hdc, &DcState::stretchMode); }

int WINAPI SetTextCharacterExtra(HDC hdc, int extra) {
    DeviceContext* dc = findDC(hdc);
    if (!dc) return int(0x80000000);
    if (dc->recorder) dc->recorder->value(ValueCall::TextCharExtra, extra);
    return swapValue(dc->s.charExtra, extra);
}
int WINAPI GetTextCharacterExtra(HDC hdc) {
    DeviceContext* dc = findDC(hdc);
    return dc ? dc->s.charExtra : int(0x80000000);
}

UINT WINAPI SetTextAlign(HDC hdc, UINT align) {
    DeviceContext* dc = findDC(hdc);
    if (!dc) return GDI_ERROR;
    if (dc->recorder) dc->recorder->value(ValueCall::TextAlign, int32_t(align));
    return swapValue(dc->s.textAlign, align);
}
UINT WINAPI GetTextAlign(HDC hdc) {
    DeviceContext* dc = findDC(hdc);
    return dc ? dc->s.textAlign : GDI_ERROR;
}

namespace {

COLORREF setColour(HDC hdc, COLORREF DcState::*field, COLORREF colour, ValueCall call) {
    DeviceContext* dc = findDC(hdc);
    if (!dc) return CLR_INVALID;
    if (dc->recorder) dc->recorder->value(call, int32_t(colour));
    return swapValue(dc->s.*field, colour & 0xFFFFFF);
}

} // namespace

COLORREF WINAPI SetTextColor(HDC hdc, COLORREF c) { return setColour(hdc, &DcState::textColour, c, ValueCall::TextColour); }
COLORREF WINAPI SetBkColor(HDC hdc, COLORREF c) { return setColour(hdc, &DcState::bkColour, c, ValueCall::BkColour); }
COLORREF WINAPI GetTextColor(HDC hdc) {
    DeviceContext* dc = findDC(hdc);
    return dc ? dc->s.textColour : CLR_INVALID;
}
COLORREF WINAPI GetBkColor(HDC hdc) {
    DeviceContext* dc = findDC(hdc);
    return dc ? dc->s.bkColour : CLR_INVALID;
}

BOOL WINAPI SetBrushOrgEx(HDC hdc, int x, int y, LPPOINT previous) {
    DeviceContext* dc = findDC(hdc);
    if (!dc) return FALSE;
    if (previous) *previous = dc->s.brushOrg;
    if (dc->recorder) dc->recorder->point(PointCall::BrushOrg, x, y);
    dc->s.brushOrg = POINT{x, y};
    return TRUE;
}

BOOL WINAPI MoveToEx(HDC hdc, int x, int y, LPPOINT previous) {
    DeviceContext* dc = findDC(hdc);
    if (!dc) return FALSE;
    if (previous) *previous = dc->s.position;
    if (dc->recorder) dc->recorder->point(PointCall::MoveTo, x, y);
    dc->s.position = POINT{x, y};
    return TRUE;
}

BOOL WINAPI GetCurrentPositionEx(HDC hdc, LPPOINT position) {
    DeviceContext* dc = findDC(hdc);
    if (!dc || !position) return FALSE;
    *position = dc->s.position;
    return TRUE;
}
