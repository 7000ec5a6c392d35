// Recording of enhanced metafiles: 32-bit records in logical units, objects in a handle
// table from index 1 (stock objects by their stock number), and the picture's bounds in
// device units for the header.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

#include "byte_io.h"
#include "cp1252.h"
#include "dib.h"
#include "metafile.h"
#include "text.h"

namespace gdi32 {

namespace {

enum : uint32_t {
    EmrPolygon = 3, EmrPolyline = 4, EmrPolylineTo = 6, EmrPolyPolygon = 8, EmrSetWindowExt = 9, EmrSetWindowOrg = 10,
    EmrSetViewportExt = 11, EmrSetViewportOrg = 12, EmrSetBrushOrg = 13, EmrEof = 14, EmrSetPixel = 15, EmrSetMapMode = 17,
    EmrSetBkMode = 18, EmrSetPolyFillMode = 19, EmrSetRop2 = 20, EmrSetStretchBltMode = 21, EmrSetTextAlign = 22,
    EmrSetTextColor = 24, EmrSetBkColor = 25, EmrMoveTo = 27, EmrExcludeClip = 29, EmrIntersectClip = 30, EmrSaveDC = 33,
    EmrRestoreDC = 34, EmrSelectObject = 37, EmrCreatePen = 38, EmrCreateBrush = 39, EmrDeleteObject = 40,
    EmrEllipse = 42, EmrRectangle = 43, EmrRoundRect = 44, EmrArc = 45, EmrChord = 46, EmrPie = 47, EmrLineTo = 54,
    EmrArcTo = 55, EmrSetArcDirection = 57, EmrExtSelectClipRgn = 75, EmrBitBlt = 76, EmrStretchDIBits = 81,
    EmrCreateFont = 82, EmrExtTextOutW = 84, EmrCreateDibPatternBrush = 94
};

class EmfRecorder : public Recorder {
public:
    EmfRecorder(DeviceContext& dc, const RECT* frame, const std::string& description)
        : dc_(dc), description_(description) {
        if (frame) frame_ = *frame, hasFrame_ = true;
    }

    void value(ValueCall call, int32_t v) override {
        switch (call) {
        case ValueCall::MapMode: simple(EmrSetMapMode, v); break;
        case ValueCall::BkMode: simple(EmrSetBkMode, v); break;
        case ValueCall::Rop2: simple(EmrSetRop2, v); break;
        case ValueCall::PolyFillMode: simple(EmrSetPolyFillMode, v); break;
        case ValueCall::StretchBltMode: simple(EmrSetStretchBltMode, v); break;
        case ValueCall::TextAlign: simple(EmrSetTextAlign, v); break;
        case ValueCall::ArcDirection: simple(EmrSetArcDirection, v); break;
        case ValueCall::TextColour: simple(EmrSetTextColor, v); break;
        case ValueCall::BkColour: simple(EmrSetBkColor, v); break;
        case ValueCall::SaveDC: begin(EmrSaveDC); end(); break;
        case ValueCall::RestoreDC: simple(EmrRestoreDC, v); break;
        case ValueCall::TextCharExtra: break; // the spacing goes into each text's advances
        }
    }

    void point(PointCall call, int x, int y) override {
        uint32_t type = 0;
        switch (call) {
        case PointCall::MoveTo: type = EmrMoveTo; break;
        case PointCall::LineTo: type = EmrLineTo; touch({dc_.s.position, POINT{x, y}}); break;
        case PointCall::WindowOrg: type = EmrSetWindowOrg; break;
        case PointCall::WindowExt: type = EmrSetWindowExt; break;
        case PointCall::ViewportOrg: type = EmrSetViewportOrg; break;
        case PointCall::ViewportExt: type = EmrSetViewportExt; break;
        case PointCall::BrushOrg: type = EmrSetBrushOrg; break;
        default: return;
        }
        begin(type);
        w_.i32(x);
        w_.i32(y);
        end();
    }

    void rect(RectCall call, const RECT& r) override {
        uint32_t type = call == RectCall::Rectangle ? EmrRectangle : call == RectCall::Ellipse ? EmrEllipse
                      : call == RectCall::IntersectClip ? EmrIntersectClip : EmrExcludeClip;
        if (type == EmrRectangle || type == EmrEllipse) touch({POINT{r.left, r.top}, POINT{r.right, r.bottom}});
        begin(type);
        rectl(r);
        end();
    }

    void roundRect(const RECT& r, int w, int h) override {
        touch({POINT{r.left, r.top}, POINT{r.right, r.bottom}});
        begin(EmrRoundRect);
        rectl(r);
        w_.i32(w);
        w_.i32(h);
        end();
    }

    void arc(ArcCall call, const RECT& b, POINT s, POINT e) override {
        touch({POINT{b.left, b.top}, POINT{b.right, b.bottom}});
        begin(call == ArcCall::Arc ? EmrArc : call == ArcCall::ArcTo ? EmrArcTo : call == ArcCall::Chord ? EmrChord : EmrPie);
        rectl(b);
        w_.i32(s.x); w_.i32(s.y); w_.i32(e.x); w_.i32(e.y);
        end();
    }

    void poly(PolyCall call, const POINT* p, int n) override {
        std::vector<POINT> all(p, p + n);
        if (call == PolyCall::PolylineTo) all.insert(all.begin(), dc_.s.position);
        RECT b = touch(all);
        begin(call == PolyCall::Polygon ? EmrPolygon : call == PolyCall::Polyline ? EmrPolyline : EmrPolylineTo);
        rectl(b);
        w_.u32(uint32_t(n));
        for (int i = 0; i < n; ++i) { w_.i32(p[i].x); w_.i32(p[i].y); }
        end();
    }

    void polyPolygon(const POINT* p, const INT* counts, int polygons) override {
        long long total = 0;
        for (int i = 0; i < polygons; ++i) total += counts[i];
        RECT b = touch(std::vector<POINT>(p, p + total));
        begin(EmrPolyPolygon);
        rectl(b);
        w_.u32(uint32_t(polygons));
        w_.u32(uint32_t(total));
        for (int i = 0; i < polygons; ++i) w_.u32(uint32_t(counts[i]));
        for (long long i = 0; i < total; ++i) { w_.i32(p[i].x); w_.i32(p[i].y); }
        end();
    }

    void setPixel(int x, int y, COLORREF c) override {
        touch({POINT{x, y}});
        begin(EmrSetPixel);
        w_.i32(x); w_.i32(y); w_.u32(c);
        end();
    }

    bool text(int x, int y, UINT options, const RECT* r, const char* s, UINT count, const INT* dx) override {
        // Advances are always stored, in logical units, with the character extra in them.
        std::shared_ptr<RealFont> font = currentFont(dc_);
        std::vector<int> device = font ? deviceAdvances(dc_, *font, s, int(count), dx) : std::vector<int>();
        std::vector<INT> advances(dx ? std::vector<INT>(dx, dx + count) : std::vector<INT>());
        if (!dx) {
            double sx = scaleX(dc_.s.mapping, dc_.placement);
            for (int a : device) advances.push_back(INT(roundHalfUp(a / sx, 1 << 30)));
            advances.resize(count, 0);
        }
        // The bounds take the text's whole cell, and the rectangle it fills when opaque.
        bool hasBox = font && count > 0;
        RECT b = hasBox ? extend(textDeviceBox(dc_, *font, POINT{x, y}, totalAdvance(device))) : RECT{0, 0, -1, -1};
        if (r && (options & ETO_OPAQUE)) {
            RECT filled = touch({POINT{r->left, r->top}, POINT{r->right, r->bottom}});
            b = hasBox ? RECT{std::min(b.left, filled.left), std::min(b.top, filled.top), std::max(b.right, filled.right),
                              std::max(b.bottom, filled.bottom)}
                       : filled;
        }
        begin(EmrExtTextOutW);
        rectl(b);
        w_.u32(1);        // compatible graphics mode
        w_.u32(0);        // no scales: they only matter in the advanced mode
        w_.u32(0);
        w_.i32(x); w_.i32(y);
        w_.u32(count);
        size_t offString = w_.size(); w_.u32(0);
        w_.u32(options & (ETO_OPAQUE | ETO_CLIPPED));
        rectl(r ? *r : RECT{0, 0, -1, -1});
        size_t offDx = w_.size(); w_.u32(0);
        w_.putU32(offString, uint32_t(w_.size() - start_));
        for (UINT i = 0; i < count; ++i) w_.u16(uint16_t(cp1252ToUnicode(uint8_t(s[i]))));
        w_.pad(4);
        w_.putU32(offDx, uint32_t(w_.size() - start_));
        for (INT a : advances) w_.i32(a);
        end();
        return true;
    }

    void patBlt(int x, int y, int w, int h, DWORD rop) override {
        RECT b = touch({POINT{x, y}, POINT{x + w, y + h}});
        begin(EmrBitBlt);
        rectl(b);
        w_.i32(x); w_.i32(y); w_.i32(w); w_.i32(h);
        w_.u32(rop);
        w_.i32(0); w_.i32(0);
        for (int i = 0; i < 6; ++i) w_.u32(i == 0 || i == 3 ? 0x3F800000 : 0); // identity transform
        w_.u32(0);
        w_.u32(DIB_RGB_COLORS);
        for (int i = 0; i < 4; ++i) w_.u32(0);
        end();
    }

    void stretchDib(int xd, int yd, int wd, int hd, int xs, int ys, int ws, int hs, const std::vector<uint8_t>& dib, DWORD rop) override {
        RECT b = touch({POINT{xd, yd}, POINT{xd + wd, yd + hd}});
        begin(EmrStretchDIBits);
        rectl(b);
        w_.i32(xd); w_.i32(yd); w_.i32(xs); w_.i32(ys); w_.i32(ws); w_.i32(hs);
        const uint32_t headerSize = 40; // packDib24 gives a bare 40-byte header
        w_.u32(80);
        w_.u32(headerSize);
        w_.u32(80 + headerSize);
        w_.u32(uint32_t(dib.size() - headerSize));
        w_.u32(DIB_RGB_COLORS);
        w_.u32(rop);
        w_.i32(wd); w_.i32(hd);
        w_.bytes(dib.data(), dib.size());
        end();
    }

    void selectObject(HGDIOBJ h) override {
        Object* o = findObject(h);
        if (!o || o->type == OBJ_PAL || o->type == OBJ_BITMAP) return;
        uint32_t index;
        int stock = stockIndexOf(h);
        if (stock >= 0) {
            index = 0x80000000u | uint32_t(stock);
        } else {
            auto slot = slots_.find(h);
            if (slot == slots_.end()) {
                index = freeSlot();
                if (!create(o, index)) { used_[index] = false; return; }
                slot = slots_.emplace(h, index).first;
            }
            index = slot->second;
        }
        simple(EmrSelectObject, int32_t(index));
    }

    void deleteObject(HGDIOBJ h) override {
        auto slot = slots_.find(h);
        if (slot == slots_.end()) return;
        simple(EmrDeleteObject, int32_t(slot->second));
        used_[slot->second] = false;
        slots_.erase(slot);
    }

    void selectClipRegion(HGDIOBJ region) override {
        RegionObject* r = findRegion(region);
        begin(EmrExtSelectClipRgn);
        if (!r) {
            w_.u32(0);
            w_.u32(RGN_COPY);
        } else {
            const std::vector<RECT>& rects = r->region.rects();
            w_.u32(uint32_t(32 + 16 * rects.size()));
            w_.u32(RGN_COPY);
            w_.u32(32); w_.u32(1); w_.u32(uint32_t(rects.size())); w_.u32(uint32_t(16 * rects.size()));
            rectl(r->region.bounds());
            for (const RECT& q : rects) rectl(q);
        }
        end();
    }

    std::vector<uint8_t> finish() {
        begin(EmrEof);
        w_.u32(0); w_.u32(16); w_.u32(20);
        end();
        const DeviceGeometry& g = dc_.caps.geometry;
        RECT bounds = hasBounds_ ? bounds_ : RECT{0, 0, -1, -1};
        RECT frame = frame_;
        if (!hasFrame_) {
            // The picture's own extent in hundredths of millimetres, from its device bounds.
            auto mmX = [&](long long px) { return LONG(px * g.horzSizeMm * 100 / g.horzRes); };
            auto mmY = [&](long long px) { return LONG(px * g.vertSizeMm * 100 / g.vertRes); };
            frame = hasBounds_ ? RECT{mmX(bounds.left), mmY(bounds.top), mmX(bounds.right + 1), mmY(bounds.bottom + 1)} : RECT{0, 0, 0, 0};
        }
        ByteWriter h;
        std::vector<uint16_t> desc;
        // The description is "program\0picture\0\0", its nulls included.
        for (unsigned char c : description_) desc.push_back(uint16_t(cp1252ToUnicode(c)));
        uint32_t headerSize = uint32_t(88 + ((desc.size() * 2 + 3) / 4) * 4);
        h.u32(1);
        h.u32(headerSize);
        h.i32(bounds.left); h.i32(bounds.top); h.i32(bounds.right); h.i32(bounds.bottom);
        h.i32(frame.left); h.i32(frame.top); h.i32(frame.right); h.i32(frame.bottom);
        h.u32(ENHMETA_SIGNATURE);
        h.u32(0x10000);
        h.u32(uint32_t(headerSize + w_.size()));
        h.u32(uint32_t(records_ + 1));
        h.u16(uint16_t(used_.size() + 1));
        h.u16(0);
        h.u32(uint32_t(desc.size()));
        h.u32(desc.empty() ? 0 : 88);
        h.u32(0);
        h.i32(g.horzRes); h.i32(g.vertRes);
        h.i32(g.horzSizeMm); h.i32(g.vertSizeMm);
        for (uint16_t c : desc) h.u16(c);
        h.pad(4);
        std::vector<uint8_t> out = h.take();
        out.insert(out.end(), w_.data().begin(), w_.data().end());
        return out;
    }

private:
    void begin(uint32_t type) {
        start_ = w_.size();
        w_.u32(type);
        w_.u32(0);
    }
    void end() {
        w_.pad(4);
        w_.putU32(start_ + 4, uint32_t(w_.size() - start_));
        ++records_;
    }
    void simple(uint32_t type, int32_t v) {
        begin(type);
        w_.i32(v);
        end();
    }
    void rectl(const RECT& r) { w_.i32(r.left); w_.i32(r.top); w_.i32(r.right); w_.i32(r.bottom); }

    // Extends the picture's device bounds by logical points; returns their own bounds.
    RECT touch(const std::vector<POINT>& pts) {
        RECT own{0, 0, -1, -1};
        bool first = true;
        for (POINT p : pts) {
            POINT d = dc_.toDevice(p);
            if (first) { own = RECT{d.x, d.y, d.x, d.y}; first = false; }
            own = RECT{std::min(own.left, d.x), std::min(own.top, d.y), std::max(own.right, d.x), std::max(own.bottom, d.y)};
        }
        return first ? own : extend(own);
    }
    // Extends the picture's device bounds by a device box (last pixels included).
    RECT extend(const RECT& own) {
        if (!hasBounds_) { bounds_ = own; hasBounds_ = true; }
        bounds_ = RECT{std::min(bounds_.left, own.left), std::min(bounds_.top, own.top),
                       std::max(bounds_.right, own.right), std::max(bounds_.bottom, own.bottom)};
        return own;
    }

    uint32_t freeSlot() {
        for (size_t i = 1; i < used_.size(); ++i)
            if (!used_[i]) { used_[i] = true; return uint32_t(i); }
        if (used_.empty()) used_.push_back(true); // index 0 is the metafile itself
        used_.push_back(true);
        return uint32_t(used_.size() - 1);
    }

    bool create(Object* o, uint32_t index) {
        switch (o->type) {
        case OBJ_PEN:
        case OBJ_EXTPEN: {
            Pen* p = static_cast<Pen*>(o);
            begin(EmrCreatePen);
            w_.u32(index); w_.u32(p->style); w_.i32(p->width); w_.i32(0); w_.u32(p->colour);
            end();
            return true;
        }
        case OBJ_BRUSH: {
            Brush* b = static_cast<Brush*>(o);
            if (b->pattern) {
                std::vector<uint8_t> dib = packDib24(b->pattern->pixels.data(), b->pattern->width, b->pattern->width, b->pattern->height);
                begin(EmrCreateDibPatternBrush);
                w_.u32(index); w_.u32(DIB_RGB_COLORS);
                w_.u32(32); w_.u32(40); w_.u32(72); w_.u32(uint32_t(dib.size() - 40));
                w_.bytes(dib.data(), dib.size());
                end();
                return true;
            }
            begin(EmrCreateBrush);
            w_.u32(index); w_.u32(b->style); w_.u32(b->colour); w_.u32(uint32_t(b->hatch));
            end();
            return true;
        }
        case OBJ_FONT: {
            const LOGFONT& lf = static_cast<Font*>(o)->logFont;
            begin(EmrCreateFont);
            w_.u32(index);
            for (LONG v : {lf.lfHeight, lf.lfWidth, lf.lfEscapement, lf.lfOrientation, lf.lfWeight}) w_.i32(v);
            for (BYTE b : {lf.lfItalic, lf.lfUnderline, lf.lfStrikeOut, lf.lfCharSet, lf.lfOutPrecision, lf.lfClipPrecision, lf.lfQuality, lf.lfPitchAndFamily})
                w_.u8(b);
            bool ended = false;
            for (int i = 0; i < LF_FACESIZE; ++i) {
                uint8_t c = ended || i == LF_FACESIZE - 1 ? 0 : uint8_t(lf.lfFaceName[i]);
                ended = ended || c == 0;
                w_.u16(uint16_t(cp1252ToUnicode(c)));
            }
            end();
            return true;
        }
        default: return false;
        }
    }

    DeviceContext& dc_;
    std::string description_;
    ByteWriter w_;
    size_t start_ = 0, records_ = 0;
    std::map<HGDIOBJ, uint32_t> slots_;
    std::vector<bool> used_;
    RECT frame_{}, bounds_{};
    bool hasFrame_ = false, hasBounds_ = false;
};

} // namespace

std::unique_ptr<Recorder> makeEmfRecorder(DeviceContext& dc, const RECT* frame, const std::string& description) {
    return std::make_unique<EmfRecorder>(dc, frame, description);
}

std::vector<uint8_t> finishEmf(Recorder& r) { return static_cast<EmfRecorder&>(r).finish(); }

} // namespace gdi32
