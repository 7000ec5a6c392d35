// Text output and measurement. GDI's compatible mode is kept: glyphs stay upright
// whatever the mapping, only their size follows it, and escapement turns the baseline.
#include "text.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "raster.h"

namespace gdi32 {

std::shared_ptr<RealFont> currentFont(const DeviceContext& dc) {
    Font* f = dc.font();
    if (!f) f = findFont(stockObject(SYSTEM_FONT));
    return realiseFont(f->logFont, scaleX(dc.s.mapping, dc.placement), scaleY(dc.s.mapping, dc.placement));
}

std::vector<int> deviceAdvances(const DeviceContext& dc, const RealFont& f, const char* text, int count, const INT* dx) {
    double sx = scaleX(dc.s.mapping, dc.placement);
    double extra = roundHalfUp(dc.s.charExtra * sx);
    std::vector<int> out(size_t(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        double a = dx ? dx[i] * sx : double(f.advances[uint8_t(text[i])]) + extra;
        out[i] = roundHalfUp(a);
    }
    return out;
}

int totalAdvance(const std::vector<int>& advances) {
    long long sum = 0;
    for (int a : advances) sum += a;
    return int(std::clamp<long long>(sum, -coordinateLimit, coordinateLimit));
}

// The baseline direction on the device for an escapement in tenths of a degree. The
// angle turns counterclockwise when logical y grows downwards and clockwise when the
// mapping turns y upwards, as the drawings of the system expect of text in their
// y-up views.
double baselineAngle(const DeviceContext& dc, LONG escapement) {
    double e = escapement * M_PI / 1800.0;
    const Mapping& m = dc.s.mapping;
    double sx = (double(m.viewportExt.cx) / m.windowExt.cx) * dc.placement.sx;
    double sy = (double(m.viewportExt.cy) / m.windowExt.cy) * dc.placement.sy;
    return std::atan2(-std::sin(e) * (sy < 0 ? -1 : 1), std::cos(e) * (sx < 0 ? -1 : 1));
}

TextCell textCell(const DeviceContext& dc, const RealFont& f, int width) {
    UINT align = dc.s.textAlign;
    double left = (align & TA_CENTER) == TA_CENTER ? -width / 2 : (align & TA_CENTER) == TA_RIGHT ? -width : 0;
    double baseline = (align & TA_BASELINE) == TA_BASELINE ? 0 : (align & TA_BASELINE) == TA_BOTTOM ? -f.descent : f.ascent;
    return TextCell{left, baseline};
}

RECT textDeviceBox(const DeviceContext& dc, const RealFont& f, POINT ref, int width) {
    POINT p = dc.toDevice(ref);
    TextCell cell = textCell(dc, f, width);
    double angle = baselineAngle(dc, f.logFont.lfEscapement), c = std::cos(angle), s = std::sin(angle);
    double l = 1e300, t = 1e300, r = -1e300, b = -1e300;
    for (double x : {cell.left, cell.left + width})
        for (double y : {cell.baseline - f.ascent, cell.baseline + f.descent}) {
            double dx = p.x + x * c - y * s, dy = p.y + x * s + y * c;
            l = std::min(l, dx); r = std::max(r, dx);
            t = std::min(t, dy); b = std::max(b, dy);
        }
    // The pixels the cell covers, right and bottom ones included.
    return RECT{roundHalfUp(std::floor(l + 1e-9)), roundHalfUp(std::floor(t + 1e-9)), roundHalfUp(std::ceil(r - 1e-9) - 1),
                roundHalfUp(std::ceil(b - 1e-9) - 1)};
}

} // namespace gdi32

using namespace gdi32;

namespace {

LONG toLogicalLength(double device, double scale) { return LONG(std::lround(device / (scale > 0 ? scale : 1))); }

void drawText(DeviceContext& dc, POINT ref, UINT options, const RECT* rect, const char* text, int count, const INT* dx,
              int& widthOut) {
    std::shared_ptr<RealFont> f = currentFont(dc);
    if (!f) return;
    std::vector<int> adv = deviceAdvances(dc, *f, text, count, dx);
    int width = totalAdvance(adv);
    widthOut = width;
    cairo_t* cr = dc.cairo();
    if (!cr) return;
    POINT p = dc.toDevice(ref);
    cairo_save(cr);
    if (rect && (options & (ETO_OPAQUE | ETO_CLIPPED))) {
        POINT a = dc.toDevice(POINT{rect->left, rect->top}), b = dc.toDevice(POINT{rect->right, rect->bottom});
        cairo_rectangle(cr, std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
        if (options & ETO_OPAQUE) {
            uint32_t bk = toPixel(dc.s.bkColour);
            cairo_set_source_rgb(cr, (bk >> 16 & 0xFF) / 255.0, (bk >> 8 & 0xFF) / 255.0, (bk & 0xFF) / 255.0);
            cairo_fill_preserve(cr);
        }
        if (options & ETO_CLIPPED) cairo_clip(cr);
        cairo_new_path(cr);
    }
    TextCell cell = textCell(dc, *f, width);
    double x0 = cell.left, y0 = cell.baseline;
    cairo_translate(cr, p.x, p.y);
    cairo_rotate(cr, baselineAngle(dc, f->logFont.lfEscapement));
    if (dc.s.bkMode == OPAQUE && !(options & ETO_OPAQUE)) {
        uint32_t bk = toPixel(dc.s.bkColour);
        cairo_set_source_rgb(cr, (bk >> 16 & 0xFF) / 255.0, (bk >> 8 & 0xFF) / 255.0, (bk & 0xFF) / 255.0);
        cairo_rectangle(cr, x0, y0 - f->ascent, width, f->height());
        cairo_fill(cr);
    }
    uint32_t c = toPixel(dc.s.textColour);
    cairo_set_source_rgb(cr, (c >> 16 & 0xFF) / 255.0, (c >> 8 & 0xFF) / 255.0, (c & 0xFF) / 255.0);
    std::vector<cairo_glyph_t> glyphs(adv.size());
    double x = x0;
    for (size_t i = 0; i < adv.size(); ++i) {
        glyphs[i] = cairo_glyph_t{f->glyphs[uint8_t(text[i])], x, y0};
        x += adv[i];
    }
    cairo_set_font_face(cr, f->face);
    cairo_set_font_matrix(cr, &f->fontMatrix);
    cairo_font_options_t* fo = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_ON);
    cairo_font_options_set_antialias(fo, f->logFont.lfQuality == NONANTIALIASED_QUALITY ? CAIRO_ANTIALIAS_NONE : CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, fo);
    cairo_font_options_destroy(fo);
    cairo_show_glyphs(cr, glyphs.data(), int(glyphs.size()));
    if (f->logFont.lfUnderline) {
        cairo_rectangle(cr, x0, std::round(y0 + f->underlinePosition), width, std::round(f->underlineThickness));
        cairo_fill(cr);
    }
    if (f->logFont.lfStrikeOut) {
        cairo_rectangle(cr, x0, std::round(y0 + f->strikePosition), width, std::round(f->underlineThickness));
        cairo_fill(cr);
    }
    cairo_restore(cr);
    if (Bitmap* b = dc.bitmap(); b && b->dibBits) {
        cairo_surface_flush(dc.surface);
        b->pushToDib();
    }
}

} // namespace

BOOL WINAPI ExtTextOut(HDC hdc, int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT count, const INT* dx) {
    DeviceContext* dc = findDC(hdc);
    if (!dc || (count && !text) || count > 0x7FFFFFF) return FALSE;
    bool updateCP = dc->s.textAlign & TA_UPDATECP;
    POINT ref = updateCP ? dc->s.position : POINT{x, y};
    int width = 0;
    if (dc->recorder) {
        if (!dc->recorder->text(ref.x, ref.y, options, rect, text, count, dx)) return FALSE;
        if (updateCP)
            if (auto f = currentFont(*dc)) width = totalAdvance(deviceAdvances(*dc, *f, text, int(count), dx));
    } else {
        drawText(*dc, ref, options, rect, text, int(count), dx, width);
    }
    if (updateCP) {
        // The position moves to the other end of the text: past its right end when the
        // text starts there, to its left end when the text ends there, nowhere when centred.
        LONG w = toLogicalLength(width, scaleX(dc->s.mapping, dc->placement));
        UINT horizontal = dc->s.textAlign & TA_CENTER;
        LONG move = horizontal == TA_CENTER ? 0 : horizontal == TA_RIGHT ? -w : w;
        bool flipped = double(dc->s.mapping.viewportExt.cx) / dc->s.mapping.windowExt.cx < 0;
        dc->s.position.x += flipped ? -move : move;
    }
    return TRUE;
}

BOOL WINAPI TextOut(HDC hdc, int x, int y, LPCSTR text, int count) {
    if (count < 0) return FALSE;
    return ExtTextOut(hdc, x, y, 0, nullptr, text, UINT(count), nullptr);
}

BOOL WINAPI GetTextExtentPoint32(HDC hdc, LPCSTR text, int count, LPSIZE size) {
    DeviceContext* dc = findDC(hdc);
    if (!dc || !size || count < 0 || (count && !text)) return FALSE;
    std::shared_ptr<RealFont> f = currentFont(*dc);
    if (!f) return FALSE;
    int width = totalAdvance(deviceAdvances(*dc, *f, text, count, nullptr));
    size->cx = toLogicalLength(width, scaleX(dc->s.mapping, dc->placement));
    size->cy = toLogicalLength(f->height(), scaleY(dc->s.mapping, dc->placement));
    return TRUE;
}

BOOL WINAPI GetTextExtentPoint(HDC hdc, LPCSTR text, int count, LPSIZE size) {
    return GetTextExtentPoint32(hdc, text, count, size);
}

BOOL WINAPI GetTextMetrics(HDC hdc, LPTEXTMETRIC tm) {
    DeviceContext* dc = findDC(hdc);
    if (!dc || !tm) return FALSE;
    std::shared_ptr<RealFont> f = currentFont(*dc);
    if (!f) return FALSE;
    double sx = scaleX(dc->s.mapping, dc->placement), sy = scaleY(dc->s.mapping, dc->placement);
    const LOGFONT& lf = f->logFont;
    *tm = TEXTMETRIC{};
    tm->tmAscent = toLogicalLength(f->ascent, sy);
    tm->tmDescent = toLogicalLength(f->descent, sy);
    tm->tmHeight = toLogicalLength(f->height(), sy);
    tm->tmInternalLeading = toLogicalLength(f->internalLeading, sy);
    tm->tmExternalLeading = toLogicalLength(f->externalLeading, sy);
    tm->tmAveCharWidth = toLogicalLength(f->aveCharWidth, sx);
    tm->tmMaxCharWidth = toLogicalLength(f->maxCharWidth, sx);
    tm->tmWeight = lf.lfWeight ? lf.lfWeight : FW_NORMAL;
    tm->tmDigitizedAspectX = dc->caps.geometry.logPixelsX;
    tm->tmDigitizedAspectY = dc->caps.geometry.logPixelsY;
    tm->tmFirstChar = 0x20;
    tm->tmLastChar = 0xFF;
    tm->tmDefaultChar = 0x1F;
    tm->tmBreakChar = 0x20;
    tm->tmItalic = lf.lfItalic;
    tm->tmUnderlined = lf.lfUnderline;
    tm->tmStruckOut = lf.lfStrikeOut;
    // TMPF_FIXED_PITCH set means a variable pitch, as Windows defines it.
    tm->tmPitchAndFamily = BYTE((lf.lfPitchAndFamily & 0xF0) | TMPF_TRUETYPE | TMPF_VECTOR | (f->fixedPitch ? 0 : TMPF_FIXED_PITCH));
    tm->tmCharSet = lf.lfCharSet == DEFAULT_CHARSET ? ANSI_CHARSET : lf.lfCharSet;
    return TRUE;
}

BOOL WINAPI GetCharWidth32(HDC hdc, UINT first, UINT last, LPINT widths) {
    DeviceContext* dc = findDC(hdc);
    if (!dc || !widths || first > last || last > 0xFF) return FALSE;
    std::shared_ptr<RealFont> f = currentFont(*dc);
    if (!f) return FALSE;
    double sx = scaleX(dc->s.mapping, dc->placement);
    for (UINT c = first; c <= last; ++c) widths[c - first] = toLogicalLength(f->advances[c], sx);
    return TRUE;
}

BOOL WINAPI GetCharWidth(HDC hdc, UINT first, UINT last, LPINT widths) { return GetCharWidth32(hdc, first, last, widths); }

int WINAPI GetTextFace(HDC hdc, int size, LPSTR face) {
    DeviceContext* dc = findDC(hdc);
    if (!dc) return 0;
    Font* f = dc->font();
    std::string name = f ? f->logFont.lfFaceName : "System";
    if (!face) return int(name.size() + 1);
    if (size <= 0) return 0;
    size_t n = std::min(name.size(), size_t(size - 1));
    memcpy(face, name.data(), n);
    face[n] = 0;
    return int(n);
}
