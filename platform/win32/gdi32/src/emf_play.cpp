// Playing enhanced metafiles. The recorded device space is placed onto the target
// rectangle by a scale and offset after the DC's own mapping, so that the metafile's
// mapping records work as they did when it was recorded.
#include <algorithm>
#include <cstring>
#include <vector>

#include "byte_io.h"
#include "cp1252.h"
#include "dib.h"
#include "metafile.h"

namespace gdi32 {

namespace {

constexpr size_t emfHeaderMin = 88;

template <class Visit>
bool forEachEmfRecord(const uint8_t* data, size_t size, Visit visit) {
    size_t at = 0;
    while (true) {
        if (size - at < 8) return false;
        ByteReader r(data + at, size - at);
        uint32_t type = 0, length = 0;
        r.u32(type);
        r.u32(length);
        if (length < 8 || length % 4 || length > size - at) return false;
        if (!visit(type, data + at, size_t(length))) return true;
        if (type == EMR_EOF) return true;
        at += length;
    }
}

struct EmfHeader {
    RECTL bounds, frame;
    SIZEL device, millimetres;
    uint16_t handles;
};

bool readHeader(const uint8_t* data, size_t size, EmfHeader& h) {
    ByteReader r(data, size);
    uint32_t type = 0, length = 0, signature = 0, skip = 0;
    r.u32(type);
    r.u32(length);
    r.i32(h.bounds.left); r.i32(h.bounds.top); r.i32(h.bounds.right); r.i32(h.bounds.bottom);
    r.i32(h.frame.left); r.i32(h.frame.top); r.i32(h.frame.right); r.i32(h.frame.bottom);
    r.u32(signature);
    r.u32(skip); r.u32(skip); r.u32(skip);
    uint16_t reserved = 0;
    r.u16(h.handles);
    r.u16(reserved);
    r.skip(12);
    r.i32(h.device.cx); r.i32(h.device.cy);
    r.i32(h.millimetres.cx); r.i32(h.millimetres.cy);
    return r.ok() && type == EMR_HEADER && length >= emfHeaderMin && length <= size && signature == ENHMETA_SIGNATURE;
}

// One record's fields, read in order; a short record leaves `ok()` false.
struct Fields : ByteReader {
    Fields(const uint8_t* p, size_t n) : ByteReader(p, n) { skip(8); }
    int32_t i() { int32_t v = 0; i32(v); return v; }
    uint32_t u() { uint32_t v = 0; u32(v); return v; }
    RECT rect() { RECT r; r.left = i(); r.top = i(); r.right = i(); r.bottom = i(); return r; }
    POINT point() { POINT p; p.x = i(); p.y = i(); return p; }
};

class EmfPlayer {
public:
    EmfPlayer(HDC hdc, DeviceContext& dc, size_t handles) : hdc_(hdc), dc_(dc), table_(std::max<size_t>(handles, 1), nullptr) {
        pen_ = dc.s.pen;
        brush_ = dc.s.brush;
        font_ = dc.s.font;
        baseClip_ = dc.s.clip;
    }
    ~EmfPlayer() {
        SelectObject(hdc_, pen_);
        SelectObject(hdc_, brush_);
        SelectObject(hdc_, font_);
        for (HGDIOBJ h : table_)
            if (h) DeleteObject(h);
    }
    void play(uint32_t type, const uint8_t* p, size_t n);

private:
    HGDIOBJ object(uint32_t index) const {
        if (index & 0x80000000u) return GetStockObject(int(index & 0x7FFFFFFF));
        return index < table_.size() ? table_[index] : nullptr;
    }
    void store(uint32_t index, HGDIOBJ h) {
        if (index == 0 || index >= table_.size() || !h) {
            if (h) DeleteObject(h);
            return;
        }
        if (table_[index]) DeleteObject(table_[index]);
        table_[index] = h;
    }
    std::vector<POINT> points(Fields& f, uint32_t count, bool sixteen) {
        std::vector<POINT> pts;
        if (count > f.remaining() / (sixteen ? 4 : 8)) return pts;
        pts.resize(count);
        for (POINT& q : pts) {
            if (sixteen) {
                int16_t x = 0, y = 0;
                f.i16(x);
                f.i16(y);
                q = POINT{x, y};
            } else {
                q = f.point();
            }
        }
        return pts;
    }
    // A packed DIB inside the record at the offsets it gives, checked against the record.
    bool dib(const uint8_t* p, size_t n, uint32_t offBmi, uint32_t cbBmi, uint32_t offBits, uint32_t cbBits,
             std::vector<uint8_t>& info, const uint8_t*& bits) {
        if (offBmi > n || cbBmi > n - offBmi || offBits > n || cbBits > n - offBits) return false;
        DibLayout d;
        if (!readDibLayout(p + offBmi, cbBmi, DIB_RGB_COLORS, nullptr, d) || d.core || d.imageSize > cbBits) return false;
        info.assign(p + offBmi, p + offBmi + d.headerSize);
        bits = p + offBits;
        return true;
    }

    HDC hdc_;
    DeviceContext& dc_;
    std::vector<HGDIOBJ> table_;
    HGDIOBJ pen_, brush_, font_;
    std::optional<Region> baseClip_;
};

void EmfPlayer::play(uint32_t type, const uint8_t* p, size_t n) {
    Fields f(p, n);
    switch (type) {
    case 17: { int32_t v = f.i(); if (f.ok()) SetMapMode(hdc_, v); break; }
    case 18: { int32_t v = f.i(); if (f.ok()) SetBkMode(hdc_, v); break; }
    case 19: { int32_t v = f.i(); if (f.ok()) SetPolyFillMode(hdc_, v); break; }
    case 20: { int32_t v = f.i(); if (f.ok()) SetROP2(hdc_, v); break; }
    case 21: { int32_t v = f.i(); if (f.ok()) SetStretchBltMode(hdc_, v); break; }
    case 22: { uint32_t v = f.u(); if (f.ok()) SetTextAlign(hdc_, v); break; }
    case 24: { uint32_t v = f.u(); if (f.ok()) SetTextColor(hdc_, v); break; }
    case 25: { uint32_t v = f.u(); if (f.ok()) SetBkColor(hdc_, v); break; }
    case 57: { int32_t v = f.i(); if (f.ok()) SetArcDirection(hdc_, v); break; }
    case 33: SaveDC(hdc_); break;
    case 34: { int32_t v = f.i(); if (f.ok() && v < 0) RestoreDC(hdc_, v); break; }
    case 27: { POINT q = f.point(); if (f.ok()) MoveToEx(hdc_, q.x, q.y, nullptr); break; }
    case 54: { POINT q = f.point(); if (f.ok()) LineTo(hdc_, q.x, q.y); break; }
    case 9: { POINT q = f.point(); if (f.ok()) SetWindowExtEx(hdc_, q.x, q.y, nullptr); break; }
    case 10: { POINT q = f.point(); if (f.ok()) SetWindowOrgEx(hdc_, q.x, q.y, nullptr); break; }
    case 11: { POINT q = f.point(); if (f.ok()) SetViewportExtEx(hdc_, q.x, q.y, nullptr); break; }
    case 12: { POINT q = f.point(); if (f.ok()) SetViewportOrgEx(hdc_, q.x, q.y, nullptr); break; }
    case 13: { POINT q = f.point(); if (f.ok()) SetBrushOrgEx(hdc_, q.x, q.y, nullptr); break; }
    case 15: { POINT q = f.point(); uint32_t c = f.u(); if (f.ok()) SetPixel(hdc_, q.x, q.y, c); break; }
    case 42: { RECT r = f.rect(); if (f.ok()) Ellipse(hdc_, r.left, r.top, r.right, r.bottom); break; }
    case 43: { RECT r = f.rect(); if (f.ok()) Rectangle(hdc_, r.left, r.top, r.right, r.bottom); break; }
    case 29: { RECT r = f.rect(); if (f.ok()) ExcludeClipRect(hdc_, r.left, r.top, r.right, r.bottom); break; }
    case 30: { RECT r = f.rect(); if (f.ok()) IntersectClipRect(hdc_, r.left, r.top, r.right, r.bottom); break; }
    case 44: {
        RECT r = f.rect();
        POINT c = f.point();
        if (f.ok()) RoundRect(hdc_, r.left, r.top, r.right, r.bottom, c.x, c.y);
        break;
    }
    case 45: case 46: case 47: case 55: {
        RECT r = f.rect();
        POINT s = f.point(), e = f.point();
        if (!f.ok()) break;
        auto call = type == 45 ? Arc : type == 46 ? Chord : type == 47 ? Pie : ArcTo;
        call(hdc_, r.left, r.top, r.right, r.bottom, s.x, s.y, e.x, e.y);
        break;
    }
    case 3: case 4: case 6: case 86: case 87: case 89: {
        f.rect();
        uint32_t count = f.u();
        std::vector<POINT> pts = points(f, count, type >= 86);
        if (!f.ok() || pts.empty()) break;
        if (type == 3 || type == 86) Polygon(hdc_, pts.data(), int(pts.size()));
        else if (type == 4 || type == 87) Polyline(hdc_, pts.data(), int(pts.size()));
        else PolylineTo(hdc_, pts.data(), DWORD(pts.size()));
        break;
    }
    case 8: case 91: {
        f.rect();
        uint32_t polygons = f.u(), total = f.u();
        if (!f.ok() || polygons == 0 || polygons > f.remaining() / 4) break;
        std::vector<INT> counts(polygons);
        uint64_t sum = 0;
        for (INT& c : counts) { c = INT(f.u()); sum += uint32_t(c); }
        if (sum != total) break;
        std::vector<POINT> pts = points(f, total, type == 91);
        if (f.ok() && pts.size() == total) PolyPolygon(hdc_, pts.data(), counts.data(), int(polygons));
        break;
    }
    case 83: case 84: { // EXTTEXTOUTA / EXTTEXTOUTW
        f.rect();
        f.u(); f.u(); f.u();
        POINT ref = f.point();
        uint32_t count = f.u(), offString = f.u(), options = f.u();
        RECT r = f.rect();
        uint32_t offDx = f.u();
        size_t charBytes = type == 84 ? 2 : 1;
        if (!f.ok() || offString > n || count > (n - offString) / charBytes) break;
        std::string s(count, '\0');
        for (uint32_t i = 0; i < count; ++i)
            s[i] = char(type == 84 ? unicodeToCp1252(uint32_t(p[offString + 2 * i] | p[offString + 2 * i + 1] << 8)) : p[offString + i]);
        std::vector<INT> dx;
        if (offDx && offDx <= n && count <= (n - offDx) / 4) {
            ByteReader d(p + offDx, n - offDx);
            dx.resize(count);
            for (INT& v : dx) d.i32(v);
        }
        ExtTextOut(hdc_, ref.x, ref.y, options, (options & (ETO_OPAQUE | ETO_CLIPPED)) ? &r : nullptr, s.data(), count,
                   dx.empty() ? nullptr : dx.data());
        break;
    }
    case 76: { // BITBLT: with no source bitmap it is a pattern fill
        f.rect();
        int32_t x = f.i(), y = f.i(), w = f.i(), h = f.i();
        uint32_t rop = f.u();
        int32_t xs = f.i(), ys = f.i();
        f.skip(24);
        f.u();
        uint32_t usage = f.u(), offBmi = f.u(), cbBmi = f.u(), offBits = f.u(), cbBits = f.u();
        if (!f.ok()) break;
        if (cbBmi == 0) { PatBlt(hdc_, x, y, w, h, rop); break; }
        std::vector<uint8_t> info;
        const uint8_t* bits;
        if (usage == DIB_RGB_COLORS && dib(p, n, offBmi, cbBmi, offBits, cbBits, info, bits)) {
            const BITMAPINFO* bmi = reinterpret_cast<const BITMAPINFO*>(info.data());
            int top = bmi->bmiHeader.biHeight < 0 ? ys : std::abs(bmi->bmiHeader.biHeight) - ys - h;
            StretchDIBits(hdc_, x, y, w, h, xs, top, w, h, bits, bmi, DIB_RGB_COLORS, rop);
        }
        break;
    }
    case 81: { // STRETCHDIBITS
        f.rect();
        int32_t xd = f.i(), yd = f.i(), xs = f.i(), ys = f.i(), ws = f.i(), hs = f.i();
        uint32_t offBmi = f.u(), cbBmi = f.u(), offBits = f.u(), cbBits = f.u(), usage = f.u(), rop = f.u();
        int32_t wd = f.i(), hd = f.i();
        std::vector<uint8_t> info;
        const uint8_t* bits;
        if (f.ok() && usage == DIB_RGB_COLORS && dib(p, n, offBmi, cbBmi, offBits, cbBits, info, bits))
            StretchDIBits(hdc_, xd, yd, wd, hd, xs, ys, ws, hs, bits, reinterpret_cast<const BITMAPINFO*>(info.data()), usage, rop);
        break;
    }
    case 80: { // SETDIBITSTODEVICE
        f.rect();
        int32_t xd = f.i(), yd = f.i(), xs = f.i(), ys = f.i(), w = f.i(), h = f.i();
        uint32_t offBmi = f.u(), cbBmi = f.u(), offBits = f.u(), cbBits = f.u(), usage = f.u(), start = f.u(), scans = f.u();
        std::vector<uint8_t> info;
        if (!f.ok() || usage != DIB_RGB_COLORS || offBmi > n || cbBmi > n - offBmi || offBits > n || cbBits > n - offBits) break;
        DibLayout d;
        if (!readDibLayout(p + offBmi, cbBmi, DIB_RGB_COLORS, nullptr, d) || d.core || w < 0 || h < 0) break;
        if (scans > UINT(d.height) || d.stride * scans > cbBits) break;
        info.assign(p + offBmi, p + offBmi + d.headerSize);
        SetDIBitsToDevice(hdc_, xd, yd, DWORD(w), DWORD(h), xs, ys, start, scans, p + offBits,
                          reinterpret_cast<const BITMAPINFO*>(info.data()), DIB_RGB_COLORS);
        break;
    }
    case 37: { uint32_t i = f.u(); if (f.ok()) if (HGDIOBJ h = object(i)) SelectObject(hdc_, h); break; }
    case 40: {
        uint32_t i = f.u();
        if (!f.ok() || i == 0 || i >= table_.size() || !table_[i]) break;
        HGDIOBJ h = table_[i];
        DWORD t = GetObjectType(h);
        if (GetCurrentObject(hdc_, t) == h) SelectObject(hdc_, t == OBJ_BRUSH ? brush_ : t == OBJ_FONT ? font_ : pen_);
        DeleteObject(h);
        table_[i] = nullptr;
        break;
    }
    case 38: {
        uint32_t i = f.u(), style = f.u();
        int32_t w = f.i();
        f.i();
        uint32_t c = f.u();
        if (f.ok()) store(i, CreatePen(int(style & PS_STYLE_MASK), w, c));
        break;
    }
    case 39: {
        uint32_t i = f.u();
        LOGBRUSH lb;
        lb.lbStyle = f.u();
        lb.lbColor = f.u();
        lb.lbHatch = f.u();
        if (!f.ok()) break;
        if (lb.lbStyle != BS_SOLID && lb.lbStyle != BS_NULL && lb.lbStyle != BS_HATCHED) lb.lbStyle = BS_SOLID;
        store(i, CreateBrushIndirect(&lb));
        break;
    }
    case 94: {
        uint32_t i = f.u(), usage = f.u(), offBmi = f.u(), cbBmi = f.u(), offBits = f.u(), cbBits = f.u();
        std::vector<uint8_t> info;
        const uint8_t* bits;
        if (!f.ok() || usage != DIB_RGB_COLORS || !dib(p, n, offBmi, cbBmi, offBits, cbBits, info, bits)) break;
        const BITMAPINFO* bmi = reinterpret_cast<const BITMAPINFO*>(info.data());
        HBITMAP bm = CreateDIBitmap(hdc_, &bmi->bmiHeader, CBM_INIT, bits, bmi, DIB_RGB_COLORS);
        if (bm) {
            store(i, CreatePatternBrush(bm));
            DeleteObject(bm);
        }
        break;
    }
    case 82: {
        uint32_t i = f.u();
        LOGFONT lf{};
        lf.lfHeight = f.i(); lf.lfWidth = f.i(); lf.lfEscapement = f.i(); lf.lfOrientation = f.i(); lf.lfWeight = f.i();
        uint8_t b[8] = {};
        f.bytes(b, 8);
        lf.lfItalic = b[0]; lf.lfUnderline = b[1]; lf.lfStrikeOut = b[2]; lf.lfCharSet = b[3];
        lf.lfOutPrecision = b[4]; lf.lfClipPrecision = b[5]; lf.lfQuality = b[6]; lf.lfPitchAndFamily = b[7];
        for (int k = 0; k < LF_FACESIZE - 1; ++k) {
            uint16_t c = 0;
            if (!f.u16(c) || c == 0) break;
            lf.lfFaceName[k] = char(unicodeToCp1252(c));
        }
        store(i, CreateFontIndirect(&lf));
        break;
    }
    case 75: { // EXTSELECTCLIPRGN, in the recorded device units
        uint32_t size = f.u(), mode = f.u();
        if (!f.ok()) break;
        if (size == 0) {
            if (mode == RGN_COPY) { dc_.s.clip = baseClip_; dc_.clipChanged(); }
            break;
        }
        uint32_t headerSize = f.u(), kind = f.u(), count = f.u();
        f.u();
        f.rect();
        if (!f.ok() || headerSize != 32 || kind != 1 || count > f.remaining() / 16 || size < 32 + 16ull * count) break;
        std::vector<RECT> rects(count);
        const Placement& pl = dc_.placement;
        for (RECT& d : rects) {
            RECT q = f.rect();
            d = RECT{roundHalfUp(q.left * pl.sx + pl.tx), roundHalfUp(q.top * pl.sy + pl.ty),
                     roundHalfUp(q.right * pl.sx + pl.tx), roundHalfUp(q.bottom * pl.sy + pl.ty)};
        }
        Region r = Region::fromRects(rects);
        if (mode < RGN_AND || mode > RGN_COPY) break;
        Region current = dc_.s.clip ? *dc_.s.clip : Region(RECT{0, 0, dc_.surfaceSize.cx, dc_.surfaceSize.cy});
        Region next = mode == RGN_COPY ? r : Region::combine(current, r, int(mode));
        if (baseClip_) next = Region::combine(next, *baseClip_, RGN_AND);
        dc_.s.clip = next;
        dc_.clipChanged();
        break;
    }
    default: break;
    }
}

} // namespace

bool validEmf(const uint8_t* data, size_t size) {
    EmfHeader h;
    if (!data || size < emfHeaderMin || !readHeader(data, size, h)) return false;
    bool sawEnd = false;
    bool whole = forEachEmfRecord(data, size, [&](uint32_t type, const uint8_t*, size_t) {
        if (type == EMR_EOF) sawEnd = true;
        return true;
    });
    return whole && sawEnd;
}

bool playEmf(HDC hdc, const std::vector<uint8_t>& bytes, const RECT* rect) {
    DeviceContext* dc = findDC(hdc);
    EmfHeader h;
    if (!dc || !rect || !validEmf(bytes.data(), bytes.size()) || !readHeader(bytes.data(), bytes.size(), h)) return false;
    // The frame (hundredths of millimetres) in the recording device's pixels.
    if (h.millimetres.cx <= 0 || h.millimetres.cy <= 0 || h.device.cx <= 0 || h.device.cy <= 0) return false;
    double fx1 = h.frame.left * double(h.device.cx) / (h.millimetres.cx * 100.0);
    double fy1 = h.frame.top * double(h.device.cy) / (h.millimetres.cy * 100.0);
    double fx2 = h.frame.right * double(h.device.cx) / (h.millimetres.cx * 100.0);
    double fy2 = h.frame.bottom * double(h.device.cy) / (h.millimetres.cy * 100.0);
    if (fx2 - fx1 < 1e-9 || fy2 - fy1 < 1e-9) return false;
    POINT t1 = dc->toDevice(POINT{rect->left, rect->top}), t2 = dc->toDevice(POINT{rect->right, rect->bottom});

    DcState savedState = dc->s;
    size_t savedDepth = dc->saved.size();
    Placement savedPlacement = dc->placement;
    dc->s.mapping = Mapping{};
    if (!dc->recording()) {
        Placement p;
        p.sx = (t2.x - t1.x) / (fx2 - fx1);
        p.sy = (t2.y - t1.y) / (fy2 - fy1);
        p.tx = t1.x - fx1 * p.sx;
        p.ty = t1.y - fy1 * p.sy;
        dc->placement = p;
    }
    {
        EmfPlayer player(hdc, *dc, h.handles);
        bool first = true;
        forEachEmfRecord(bytes.data(), bytes.size(), [&](uint32_t type, const uint8_t* p, size_t n) {
            if (!first) player.play(type, p, n);
            first = false;
            return true;
        });
    }
    // Saved states the metafile left behind are dropped; the caller's state comes back.
    while (dc->saved.size() > savedDepth) RestoreDC(hdc, -1);
    for (HGDIOBJ o : {savedState.pen, savedState.brush, savedState.font, savedState.palette})
        if (o) selectInto(*dc, o);
    savedState.bitmap = dc->s.bitmap;
    dc->s = savedState;
    dc->placement = savedPlacement;
    dc->clipChanged();
    return true;
}

} // namespace gdi32
