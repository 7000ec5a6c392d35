// Playing Windows metafiles. Every record is checked against the bytes before its
// parameters are read; records this layer does not draw are passed over.
#include <algorithm>
#include <cstring>
#include <vector>

#include "byte_io.h"
#include "dib.h"
#include "metafile.h"

namespace gdi32 {

namespace {

constexpr size_t headerBytes = 18;

struct WmfRecord {
    uint16_t function;
    const uint8_t* params;
    size_t paramBytes;
    const uint8_t* raw;
    size_t rawBytes;
    int16_t p(size_t i) const { return i * 2 + 1 < paramBytes ? int16_t(params[2 * i] | params[2 * i + 1] << 8) : 0; }
    uint16_t u(size_t i) const { return uint16_t(p(i)); }
    size_t count() const { return paramBytes / 2; }
    DWORD dword(size_t i) const { return DWORD(u(i)) | DWORD(u(i + 1)) << 16; }
};

// Calls `visit` for each record after the header until the end record; false when a
// record's size runs past the bytes or is too small to be a record.
template <class Visit>
bool forEachWmfRecord(const uint8_t* data, size_t size, Visit visit) {
    size_t at = headerBytes;
    while (true) {
        if (size - at < 6) return false;
        ByteReader r(data + at, size - at);
        uint32_t words = 0;
        uint16_t function = 0;
        r.u32(words);
        r.u16(function);
        if (words < 3 || words > (size - at) / 2) return false;
        size_t bytes = size_t(words) * 2;
        if (function == 0) return true;
        if (!visit(WmfRecord{function, data + at + 6, bytes - 6, data + at, bytes})) return true;
        at += bytes;
    }
}

// A CREATEREGION record: a region header (chain, type, object count, size, scan count,
// longest scan, bounds: 11 words), then scans of a word count, top, bottom, the left and
// right ends of each span and the count again. Scans are read while they are whole; the
// region always takes its object slot, so that later slot numbers stay right.
HRGN createRegion(const WmfRecord& r) {
    HRGN h = CreateRectRgn(0, 0, 0, 0);
    RegionObject* region = findRegion(h);
    if (!region) return h;
    std::vector<RECT> rects;
    size_t scans = r.u(5), at = 11;
    for (size_t k = 0; k < scans && at + 3 <= r.count(); ++k) {
        size_t ends = r.u(at);
        if (ends % 2 || at + 4 + ends > r.count() || r.u(at + 3 + ends) != ends) break;
        int16_t top = r.p(at + 1), bottom = r.p(at + 2);
        for (size_t i = 0; i < ends; i += 2) rects.push_back(RECT{r.p(at + 3 + i), top, r.p(at + 4 + i), bottom});
        at += 4 + ends;
    }
    region->region = Region::fromRects(rects);
    return h;
}

// Packed-DIB parameters: header and bits must both fit in the record.
bool dibIn(const uint8_t* p, size_t n, HDC hdc, std::vector<uint8_t>& info, const uint8_t*& bits, DibLayout& d) {
    (void)hdc;
    if (!readDibLayout(p, n, DIB_RGB_COLORS, nullptr, d) || d.core) return false;
    if (n - d.headerSize < d.imageSize) return false;
    info.assign(p, p + d.headerSize); // aligned copy for the BITMAPINFO reader
    bits = p + d.headerSize;
    return true;
}

class WmfPlayer {
public:
    WmfPlayer(HDC hdc, size_t objects) : hdc_(hdc), table_(objects, nullptr) {
        pen_ = GetCurrentObject(hdc, OBJ_PEN);
        brush_ = GetCurrentObject(hdc, OBJ_BRUSH);
        font_ = GetCurrentObject(hdc, OBJ_FONT);
    }
    ~WmfPlayer() {
        SelectObject(hdc_, pen_);
        SelectObject(hdc_, brush_);
        SelectObject(hdc_, font_);
        for (HGDIOBJ h : table_)
            if (h) DeleteObject(h);
    }
    HANDLETABLE* handles() { return reinterpret_cast<HANDLETABLE*>(table_.data()); }
    int objectCount() const { return int(table_.size()); }
    void play(const WmfRecord& r);

private:
    void store(HGDIOBJ h) {
        if (!h) return;
        for (HGDIOBJ& slot : table_)
            if (!slot) { slot = h; return; }
        DeleteObject(h); // no free slot: the metafile is inconsistent
    }
    HGDIOBJ slot(size_t i) const { return i < table_.size() ? table_[i] : nullptr; }

    HDC hdc_;
    std::vector<HGDIOBJ> table_;
    HGDIOBJ pen_, brush_, font_;
};

void WmfPlayer::play(const WmfRecord& r) {
    const size_t n = r.count();
    auto need = [&](size_t words) { return n >= words; };
    switch (r.function) {
    case 0x0103: if (need(1)) SetMapMode(hdc_, r.p(0)); break;
    case 0x0102: if (need(1)) SetBkMode(hdc_, r.p(0)); break;
    case 0x0104: if (need(1)) SetROP2(hdc_, r.p(0)); break;
    case 0x0106: if (need(1)) SetPolyFillMode(hdc_, r.p(0)); break;
    case 0x0107: if (need(1)) SetStretchBltMode(hdc_, r.p(0)); break;
    case 0x012E: if (need(1)) SetTextAlign(hdc_, r.u(0)); break;
    case 0x0108: if (need(1)) SetTextCharacterExtra(hdc_, r.p(0)); break;
    case 0x001E: SaveDC(hdc_); break;
    case 0x0127: if (need(1)) RestoreDC(hdc_, r.p(0)); break;
    case 0x0209: if (need(2)) SetTextColor(hdc_, r.dword(0)); break;
    case 0x0201: if (need(2)) SetBkColor(hdc_, r.dword(0)); break;
    case 0x0214: if (need(2)) MoveToEx(hdc_, r.p(1), r.p(0), nullptr); break;
    case 0x0213: if (need(2)) LineTo(hdc_, r.p(1), r.p(0)); break;
    case 0x020B: if (need(2)) SetWindowOrgEx(hdc_, r.p(1), r.p(0), nullptr); break;
    case 0x020C: if (need(2)) SetWindowExtEx(hdc_, r.p(1), r.p(0), nullptr); break;
    case 0x020D: if (need(2)) SetViewportOrgEx(hdc_, r.p(1), r.p(0), nullptr); break;
    case 0x020E: if (need(2)) SetViewportExtEx(hdc_, r.p(1), r.p(0), nullptr); break;
    case 0x020F: if (need(2)) OffsetWindowOrgEx(hdc_, r.p(1), r.p(0), nullptr); break;
    case 0x0211: if (need(2)) OffsetViewportOrgEx(hdc_, r.p(1), r.p(0), nullptr); break;
    case 0x041B: if (need(4)) Rectangle(hdc_, r.p(3), r.p(2), r.p(1), r.p(0)); break;
    case 0x0418: if (need(4)) Ellipse(hdc_, r.p(3), r.p(2), r.p(1), r.p(0)); break;
    case 0x0416: if (need(4)) IntersectClipRect(hdc_, r.p(3), r.p(2), r.p(1), r.p(0)); break;
    case 0x0415: if (need(4)) ExcludeClipRect(hdc_, r.p(3), r.p(2), r.p(1), r.p(0)); break;
    case 0x061C: if (need(6)) RoundRect(hdc_, r.p(5), r.p(4), r.p(3), r.p(2), r.p(1), r.p(0)); break;
    case 0x0817:
    case 0x0830:
    case 0x081A: {
        if (!need(8)) break;
        auto call = r.function == 0x0817 ? Arc : r.function == 0x0830 ? Chord : Pie;
        call(hdc_, r.p(7), r.p(6), r.p(5), r.p(4), r.p(3), r.p(2), r.p(1), r.p(0));
        break;
    }
    case 0x0324:
    case 0x0325: {
        if (!need(1)) break;
        size_t count = r.u(0);
        if (n < 1 + 2 * count || count < 2) break;
        std::vector<POINT> pts(count);
        for (size_t i = 0; i < count; ++i) pts[i] = POINT{r.p(1 + 2 * i), r.p(2 + 2 * i)};
        if (r.function == 0x0324) Polygon(hdc_, pts.data(), int(count));
        else Polyline(hdc_, pts.data(), int(count));
        break;
    }
    case 0x0538: {
        if (!need(1)) break;
        size_t polygons = r.u(0), total = 0;
        if (polygons == 0 || n < 1 + polygons) break;
        std::vector<INT> counts(polygons);
        for (size_t i = 0; i < polygons; ++i) total += counts[i] = r.u(1 + i);
        if (n < 1 + polygons + 2 * total) break;
        std::vector<POINT> pts(total);
        for (size_t i = 0; i < total; ++i) pts[i] = POINT{r.p(1 + polygons + 2 * i), r.p(2 + polygons + 2 * i)};
        PolyPolygon(hdc_, pts.data(), counts.data(), int(polygons));
        break;
    }
    case 0x041F: if (need(4)) SetPixel(hdc_, r.p(3), r.p(2), r.dword(0)); break;
    // Text counts are read unsigned: a writer that counted past 32,767 characters is taken
    // at its word when the record holds them, and the record is passed over when not.
    case 0x0521: { // TEXTOUT: count, string (even), y, x
        if (!need(1)) break;
        size_t count = r.u(0), padded = (count + 1) / 2;
        if (n < 1 + padded + 2) break;
        TextOut(hdc_, r.p(2 + padded), r.p(1 + padded), reinterpret_cast<const char*>(r.params + 2), int(count));
        break;
    }
    case 0x0A32: { // EXTTEXTOUT: y, x, count, options, [rect], string (even), [dx]
        if (!need(4)) break;
        size_t count = r.u(2);
        UINT options = r.u(3);
        size_t at = 4;
        RECT rect{};
        bool hasRect = options & (ETO_OPAQUE | ETO_CLIPPED);
        if (hasRect) {
            if (!need(8)) break;
            rect = RECT{r.p(4), r.p(5), r.p(6), r.p(7)};
            at = 8;
        }
        size_t padded = (count + 1) / 2;
        if (n < at + padded) break;
        const char* s = reinterpret_cast<const char*>(r.params + 2 * at);
        std::vector<INT> dx;
        if (n >= at + padded + count)
            for (size_t i = 0; i < count; ++i) dx.push_back(r.p(at + padded + i));
        ExtTextOut(hdc_, r.p(1), r.p(0), options, hasRect ? &rect : nullptr, s, UINT(count), dx.empty() ? nullptr : dx.data());
        break;
    }
    case 0x061D: if (need(6)) PatBlt(hdc_, r.p(5), r.p(4), r.p(3), r.p(2), r.dword(0)); break;
    case 0x0F43: { // STRETCHDIB: rop, usage, hs, ws, ys, xs, hd, wd, yd, xd, DIB
        if (!need(11)) break;
        std::vector<uint8_t> info;
        const uint8_t* bits;
        DibLayout d;
        if (!dibIn(r.params + 22, r.paramBytes - 22, hdc_, info, bits, d)) break;
        StretchDIBits(hdc_, r.p(10), r.p(9), r.p(8), r.p(7), r.p(6), r.p(5), r.p(4), r.p(3), bits,
                      reinterpret_cast<const BITMAPINFO*>(info.data()), DIB_RGB_COLORS, r.dword(0));
        break;
    }
    case 0x0B41: { // DIBSTRETCHBLT: rop, hs, ws, ys, xs, hd, wd, yd, xd, DIB
        if (!need(10)) break;
        std::vector<uint8_t> info;
        const uint8_t* bits;
        DibLayout d;
        if (!dibIn(r.params + 20, r.paramBytes - 20, hdc_, info, bits, d)) break;
        StretchDIBits(hdc_, r.p(9), r.p(8), r.p(7), r.p(6), r.p(5), r.p(4), r.p(3), r.p(2), bits,
                      reinterpret_cast<const BITMAPINFO*>(info.data()), DIB_RGB_COLORS, r.dword(0));
        break;
    }
    case 0x0D33: { // SETDIBTODEV: usage, scans, start, ySrc, xSrc, h, w, yDst, xDst, DIB
        if (!need(9)) break;
        std::vector<uint8_t> info;
        const uint8_t* bits;
        DibLayout d;
        if (!dibIn(r.params + 18, r.paramBytes - 18, hdc_, info, bits, d)) break;
        SetDIBitsToDevice(hdc_, r.p(8), r.p(7), DWORD(std::max<int16_t>(r.p(6), 0)), DWORD(std::max<int16_t>(r.p(5), 0)),
                          r.p(4), r.p(3), r.u(2), r.u(1), bits, reinterpret_cast<const BITMAPINFO*>(info.data()), DIB_RGB_COLORS);
        break;
    }
    case 0x02FA: if (need(5)) store(CreatePen(r.u(0) & PS_STYLE_MASK, r.p(1), r.dword(3))); break;
    case 0x02FC: {
        if (!need(4)) break;
        LOGBRUSH lb{r.u(0), r.dword(1), ULONG_PTR(r.u(3))};
        store(lb.lbStyle == BS_SOLID || lb.lbStyle == BS_NULL || lb.lbStyle == BS_HATCHED ? CreateBrushIndirect(&lb)
                                                                                          : CreateSolidBrush(0));
        break;
    }
    case 0x0142: { // DIBCREATEPATTERNBRUSH: style, usage, DIB
        if (!need(2)) break;
        std::vector<uint8_t> info;
        const uint8_t* bits;
        DibLayout d;
        if (!dibIn(r.params + 4, r.paramBytes - 4, hdc_, info, bits, d)) {
            store(CreateSolidBrush(0)); // keeps the slot numbers of later objects right
            break;
        }
        HBITMAP bm = CreateDIBitmap(hdc_, reinterpret_cast<const BITMAPINFOHEADER*>(info.data()), CBM_INIT, bits,
                                    reinterpret_cast<const BITMAPINFO*>(info.data()), DIB_RGB_COLORS);
        store(bm ? CreatePatternBrush(bm) : CreateSolidBrush(0));
        if (bm) DeleteObject(bm);
        break;
    }
    case 0x02FB: {
        if (!need(9)) break;
        LOGFONT lf{};
        lf.lfHeight = r.p(0);
        lf.lfWidth = r.p(1);
        lf.lfEscapement = r.p(2);
        lf.lfOrientation = r.p(3);
        lf.lfWeight = r.p(4);
        const uint8_t* b = r.params + 10;
        lf.lfItalic = b[0]; lf.lfUnderline = b[1]; lf.lfStrikeOut = b[2]; lf.lfCharSet = b[3];
        lf.lfOutPrecision = b[4]; lf.lfClipPrecision = b[5]; lf.lfQuality = b[6]; lf.lfPitchAndFamily = b[7];
        size_t faceBytes = std::min<size_t>(r.paramBytes - 18, LF_FACESIZE - 1);
        memcpy(lf.lfFaceName, r.params + 18, faceBytes);
        store(CreateFontIndirect(&lf));
        break;
    }
    case 0x00F7: { // CREATEPALETTE: an object slot is taken; colours do not matter here
        store(CreateSolidBrush(0));
        break;
    }
    case 0x06FF: store(createRegion(r)); break;
    case 0x012D: if (need(1)) if (HGDIOBJ h = slot(r.u(0))) SelectObject(hdc_, h); break;
    case 0x012C: // SELECTCLIPREGION
        if (need(1))
            if (HGDIOBJ h = slot(r.u(0)); h && GetObjectType(h) == OBJ_REGION) SelectClipRgn(hdc_, static_cast<HRGN>(h));
        break;
    case 0x01F0:
        if (need(1) && r.u(0) < table_.size() && table_[r.u(0)]) {
            HGDIOBJ h = table_[r.u(0)];
            // An object still selected goes back to the DC's original one first.
            DWORD type = GetObjectType(h);
            if (GetCurrentObject(hdc_, type) == h)
                SelectObject(hdc_, type == OBJ_PEN ? pen_ : type == OBJ_BRUSH ? brush_ : font_);
            DeleteObject(h);
            table_[r.u(0)] = nullptr;
        }
        break;
    default: break;
    }
}

} // namespace

bool validWmf(const uint8_t* data, size_t size) {
    if (!data || size < headerBytes) return false;
    ByteReader r(data, size);
    uint16_t type = 0, headerWords = 0, version = 0;
    r.u16(type);
    r.u16(headerWords);
    r.u16(version);
    if ((type != 1 && type != 2) || headerWords != 9 || (version != 0x0100 && version != 0x0300)) return false;
    return forEachWmfRecord(data, size, [](const WmfRecord&) { return true; });
}

bool playWmf(HDC hdc, const std::vector<uint8_t>& bytes, MFENUMPROC callback, LPARAM data) {
    if (!validWmf(bytes.data(), bytes.size())) return false;
    uint16_t objects = uint16_t(bytes[10] | bytes[11] << 8);
    WmfPlayer player(hdc, objects);
    bool completed = true;
    std::vector<uint64_t> aligned; // METARECORD copies start on an 8-byte boundary
    forEachWmfRecord(bytes.data(), bytes.size(), [&](const WmfRecord& r) {
        if (callback) {
            aligned.assign((r.rawBytes + 7) / 8, 0);
            memcpy(aligned.data(), r.raw, r.rawBytes);
            if (!callback(hdc, player.handles(), reinterpret_cast<METARECORD*>(aligned.data()), player.objectCount(), data)) {
                completed = false;
                return false;
            }
            return true;
        }
        player.play(r);
        return true;
    });
    return completed;
}

} // namespace gdi32
