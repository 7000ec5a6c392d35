// Recording of Windows metafiles: each call becomes a record whose parameters are 16-bit
// words in the reverse order of the call's arguments; objects get slots in the
// metafile's object table when they are first selected.
#include <algorithm>
#include <cstring>
#include <map>

#include "byte_io.h"
#include "dib.h"
#include "metafile.h"
#include "raster.h"

namespace gdi32 {

namespace {

int16_t clamp16(long long v) { return int16_t(std::clamp<long long>(v, INT16_MIN, INT16_MAX)); }

// Parameter words. Coordinates and sizes saturate at the 16-bit range; every other value
// (colours, raster codes, modes, styles, slot numbers) keeps its own bits, so that a
// colour word of 0x8000 or more stays what it is.
uint16_t coord(long long v) { return uint16_t(clamp16(v)); }
uint16_t bits(long long v) { return uint16_t(v); }
uint16_t lowWord(DWORD v) { return uint16_t(v); }
uint16_t highWord(DWORD v) { return uint16_t(v >> 16); }
// A count the format holds in one unsigned word.
uint16_t count16(long long v) { return uint16_t(std::clamp<long long>(v, 0, 0xFFFF)); }

class WmfRecorder : public Recorder {
public:
    explicit WmfRecorder(DeviceContext& dc) : dc_(dc) {}

    void value(ValueCall call, int32_t v) override {
        switch (call) {
        case ValueCall::MapMode: record(0x0103, {bits(v)}); break;
        case ValueCall::BkMode: record(0x0102, {bits(v)}); break;
        case ValueCall::Rop2: record(0x0104, {bits(v)}); break;
        case ValueCall::PolyFillMode: record(0x0106, {bits(v)}); break;
        case ValueCall::StretchBltMode: record(0x0107, {bits(v)}); break;
        case ValueCall::TextAlign: record(0x012E, {bits(v)}); break;
        case ValueCall::TextCharExtra: record(0x0108, {coord(v)}); break;
        case ValueCall::SaveDC: record(0x001E, {}); break;
        case ValueCall::RestoreDC: record(0x0127, {bits(v)}); break;
        case ValueCall::TextColour: record(0x0209, {lowWord(DWORD(v)), highWord(DWORD(v))}); break;
        case ValueCall::BkColour: record(0x0201, {lowWord(DWORD(v)), highWord(DWORD(v))}); break;
        case ValueCall::ArcDirection: break; // the format has no such record
        }
    }

    void point(PointCall call, int x, int y) override {
        static const std::map<PointCall, uint16_t> functions{
            {PointCall::MoveTo, 0x0214}, {PointCall::LineTo, 0x0213}, {PointCall::WindowOrg, 0x020B},
            {PointCall::WindowExt, 0x020C}, {PointCall::ViewportOrg, 0x020D}, {PointCall::ViewportExt, 0x020E},
            {PointCall::OffsetWindowOrg, 0x020F}, {PointCall::OffsetViewportOrg, 0x0211}};
        auto f = functions.find(call);
        if (f != functions.end()) record(f->second, {coord(y), coord(x)});
    }

    void rect(RectCall call, const RECT& r) override {
        uint16_t f = call == RectCall::Rectangle ? 0x041B : call == RectCall::Ellipse ? 0x0418
                   : call == RectCall::IntersectClip ? 0x0416 : 0x0415;
        record(f, {coord(r.bottom), coord(r.right), coord(r.top), coord(r.left)});
    }

    void roundRect(const RECT& r, int w, int h) override { record(0x061C, {coord(h), coord(w), coord(r.bottom), coord(r.right), coord(r.top), coord(r.left)}); }

    void arc(ArcCall call, const RECT& b, POINT s, POINT e) override {
        uint16_t f = call == ArcCall::Chord ? 0x0830 : call == ArcCall::Pie ? 0x081A : 0x0817;
        record(f, {coord(e.y), coord(e.x), coord(s.y), coord(s.x), coord(b.bottom), coord(b.right), coord(b.top), coord(b.left)});
    }

    void poly(PolyCall call, const POINT* p, int n) override {
        std::vector<uint16_t> w;
        if (call == PolyCall::PolylineTo) {
            // The format has no PolylineTo: a polyline from the current position, then a move.
            n = std::min(n, 0xFFFE);
            w.push_back(count16(n + 1));
            w.push_back(coord(dc_.s.position.x));
            w.push_back(coord(dc_.s.position.y));
        } else {
            n = std::min(n, 0xFFFF);
            w.push_back(count16(n));
        }
        for (int i = 0; i < n; ++i) { w.push_back(coord(p[i].x)); w.push_back(coord(p[i].y)); }
        record(call == PolyCall::Polygon ? 0x0324 : 0x0325, w);
        if (call == PolyCall::PolylineTo) point(PointCall::MoveTo, p[n - 1].x, p[n - 1].y);
    }

    void polyPolygon(const POINT* p, const INT* counts, int polygons) override {
        std::vector<uint16_t> w{count16(polygons)};
        long long total = 0;
        for (int i = 0; i < polygons; ++i) { w.push_back(count16(counts[i])); total += counts[i]; }
        for (long long i = 0; i < total; ++i) { w.push_back(coord(p[i].x)); w.push_back(coord(p[i].y)); }
        record(0x0538, w);
    }

    void setPixel(int x, int y, COLORREF c) override { record(0x041F, {lowWord(c), highWord(c), coord(y), coord(x)}); }

    // The record counts its characters in a signed 16-bit word: a longer text is refused
    // rather than written with a count that reads back as nothing.
    bool text(int x, int y, UINT options, const RECT* r, const char* s, UINT count, const INT* dx) override {
        if (count > 0x7FFF) return false;
        ByteWriter w;
        w.i16(clamp16(y));
        w.i16(clamp16(x));
        w.i16(int16_t(count));
        UINT kept = options & (ETO_OPAQUE | ETO_CLIPPED);
        w.u16(uint16_t(r ? kept : 0));
        if (r && kept) {
            w.i16(clamp16(r->left)); w.i16(clamp16(r->top)); w.i16(clamp16(r->right)); w.i16(clamp16(r->bottom));
        }
        w.bytes(s, count);
        w.pad(2);
        if (dx)
            for (UINT i = 0; i < count; ++i) w.i16(clamp16(dx[i]));
        raw(0x0A32, w.data());
        return true;
    }

    void patBlt(int x, int y, int wd, int h, DWORD rop) override {
        record(0x061D, {lowWord(rop), highWord(rop), coord(h), coord(wd), coord(y), coord(x)});
    }

    void stretchDib(int xd, int yd, int wd, int hd, int xs, int ys, int ws, int hs, const std::vector<uint8_t>& dib, DWORD rop) override {
        ByteWriter w;
        for (uint16_t v : {lowWord(rop), highWord(rop), bits(DIB_RGB_COLORS), coord(hs), coord(ws), coord(ys), coord(xs), coord(hd),
                           coord(wd), coord(yd), coord(xd)})
            w.u16(v);
        w.bytes(dib.data(), dib.size());
        w.pad(2);
        raw(0x0F43, w.data());
    }

    void selectObject(HGDIOBJ h) override {
        Object* o = findObject(h);
        if (!o || o->type == OBJ_PAL || o->type == OBJ_BITMAP) return;
        auto slot = slots_.find(h);
        if (slot == slots_.end()) {
            int index = freeSlot();
            if (!create(o)) return;
            slot = slots_.emplace(h, index).first;
        }
        record(0x012D, {bits(slot->second)});
    }

    void deleteObject(HGDIOBJ h) override {
        auto slot = slots_.find(h);
        if (slot == slots_.end()) return;
        record(0x01F0, {bits(slot->second)});
        used_[size_t(slot->second)] = false;
        slots_.erase(slot);
    }

    // Clip regions are kept out: drawings record their clipping as rectangles.
    void selectClipRegion(HGDIOBJ) override {}

    std::vector<uint8_t> finish() {
        ByteWriter all;
        all.u16(1); // a memory metafile; files are marked when written
        all.u16(9);
        all.u16(0x0300);
        size_t words = 9 + body_.size() / 2 + 3;
        all.u32(uint32_t(words));
        all.u16(uint16_t(used_.size()));
        all.u32(uint32_t(std::max<size_t>(maxRecord_, 3)));
        all.u16(0);
        all.bytes(body_.data().data(), body_.size());
        all.u32(3);
        all.u16(0);
        return all.take();
    }

private:
    int freeSlot() {
        for (size_t i = 0; i < used_.size(); ++i)
            if (!used_[i]) { used_[i] = true; return int(i); }
        used_.push_back(true);
        return int(used_.size() - 1);
    }

    bool create(Object* o) {
        switch (o->type) {
        case OBJ_PEN:
        case OBJ_EXTPEN: {
            Pen* p = static_cast<Pen*>(o);
            record(0x02FA, {lowWord(p->style), coord(p->width), 0, lowWord(p->colour), highWord(p->colour)});
            return true;
        }
        case OBJ_BRUSH: {
            Brush* b = static_cast<Brush*>(o);
            if (b->pattern) {
                ByteWriter w;
                w.u16(BS_DIBPATTERN);
                w.u16(DIB_RGB_COLORS);
                std::vector<uint8_t> dib = packDib24(b->pattern->pixels.data(), b->pattern->width, b->pattern->width, b->pattern->height);
                w.bytes(dib.data(), dib.size());
                raw(0x0142, w.data());
                return true;
            }
            record(0x02FC, {lowWord(b->style), lowWord(b->colour), highWord(b->colour), bits(b->hatch)});
            return true;
        }
        case OBJ_FONT: {
            const LOGFONT& lf = static_cast<Font*>(o)->logFont;
            ByteWriter w;
            for (LONG v : {lf.lfHeight, lf.lfWidth, lf.lfEscapement, lf.lfOrientation, lf.lfWeight}) w.i16(clamp16(v));
            for (BYTE b : {lf.lfItalic, lf.lfUnderline, lf.lfStrikeOut, lf.lfCharSet, lf.lfOutPrecision, lf.lfClipPrecision, lf.lfQuality, lf.lfPitchAndFamily})
                w.u8(b);
            char face[LF_FACESIZE] = {};
            memcpy(face, lf.lfFaceName, strnlen(lf.lfFaceName, LF_FACESIZE - 1));
            w.bytes(face, LF_FACESIZE);
            raw(0x02FB, w.data());
            return true;
        }
        default: return false;
        }
    }

    void record(uint16_t function, std::initializer_list<uint16_t> params) { record(function, std::vector<uint16_t>(params)); }
    void record(uint16_t function, const std::vector<uint16_t>& params) {
        ByteWriter w;
        for (uint16_t v : params) w.u16(v);
        raw(function, w.data());
    }
    void raw(uint16_t function, const std::vector<uint8_t>& params) {
        size_t words = 3 + (params.size() + 1) / 2;
        body_.u32(uint32_t(words));
        body_.u16(function);
        body_.bytes(params.data(), params.size());
        if (params.size() % 2) body_.u8(0);
        maxRecord_ = std::max(maxRecord_, words);
    }

    DeviceContext& dc_;
    ByteWriter body_;
    std::map<HGDIOBJ, int> slots_;
    std::vector<bool> used_;
    size_t maxRecord_ = 0;
};

} // namespace

std::unique_ptr<Recorder> makeWmfRecorder(DeviceContext& dc) { return std::make_unique<WmfRecorder>(dc); }

std::vector<uint8_t> finishWmf(Recorder& r) { return static_cast<WmfRecorder&>(r).finish(); }

} // namespace gdi32
