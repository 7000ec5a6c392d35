// Objects of a very-compact block: each type's fields read from and written to the
// stream, the transformation of an object in the buffer, appending one object or a whole
// block, and rewriting a block transformed.
#include <algorithm>
#include <cstring>

#include "bitmaps.h"
#include "dib.h"
#include "geometry.h"
#include "memguard/memguard.h"
#include "object_types.h"
#include "texts.h"
#include "toolbelt/geometry.h"
#include "vcompact.h"

namespace sketch {
namespace {

// Field access on the stream: 0 when done, non-zero at the end of the data or on failure.
class Stream {
public:
    Stream(WORD block, int flags, int direction) : block_(block), flags_(flags), direction_(direction) {}
    bool reading() const { return direction_ == 2; }
    int bytes(void* p, DWORD n) {
        if (failed_) return failed_;
        failed_ = IG_VCptExchange(block_, reading() ? flags_ : 0, direction_, n, p) ? 1 : 0;
        return failed_;
    }
    int byte(BYTE& v) { return bytes(&v, 1); }
    int u16(uint16_t& v) {
        BYTE b[2];
        putU16(b, v);
        int r = bytes(b, 2);
        if (reading()) v = getU16(b);
        return r;
    }
    int u32(uint32_t& v) {
        BYTE b[4];
        putU32(b, v);
        int r = bytes(b, 4);
        if (reading()) v = getU32(b);
        return r;
    }
    int point(POINT& p) {
        if (reading() && (flags_ & kVcptShortPoints)) {
            BYTE b[4];
            int r = bytes(b, 4);
            p = POINT{getI16(b), getI16(b + 2)};
            return r;
        }
        BYTE b[8];
        putPoint(b, p);
        int r = bytes(b, 8);
        if (reading()) p = getPoint(b);
        return r;
    }
    int rect(RECT& r) {
        POINT a{r.left, r.top}, b{r.right, r.bottom};
        int failed = point(a) | point(b);
        if (reading()) r = RECT{a.x, a.y, b.x, b.y};
        return failed;
    }
    DWORD position() const { return IG_VCptMove(block_, 1, 0); }
    int failed() const { return failed_; }

private:
    WORD block_;
    int flags_;
    int direction_;
    int failed_ = 0;
};

int lineAttributes(Stream& s, VcptObject& o) {
    if (s.byte(o.lineType) | s.byte(o.lineColour)) return refuse("IG_VeryCompactTTr");
    return 0;
}

int fillAttributes(Stream& s, VcptObject& o) {
    if (s.byte(o.fillType) | s.byte(o.fillColour)) return refuse("IG_VeryCompactTBr");
    return 0;
}

int pointList(Stream& s, VcptObject& o) {
    uint16_t count = uint16_t(o.points.size());
    if (s.u16(count)) return refuse("IG_VeryCompactPnt");
    // Every point takes at least 4 bytes of the block: a count the block cannot hold is
    // not trusted with an allocation.
    if (s.reading()) o.points.resize(std::min<size_t>(count, kVcptLimit / 4));
    if (s.reading() && o.points.size() != count) return refuse("IG_VeryCompactPnt");
    for (POINT& p : o.points)
        if (s.point(p)) return refuse("IG_VeryCompactPnt");
    return 0;
}

int fields(Stream& s, VcptObject& o) {
    switch (o.type) {
    case kSeg:
        if (lineAttributes(s, o) || s.point(o.p1) || s.point(o.p2)) return refuse("IG_VeryCompactSeg");
        return 0;
    case kPll:
        if (lineAttributes(s, o) || s.byte(o.kind) || pointList(s, o)) return refuse("IG_VeryCompactPll");
        return 0;
    case kPgn:
        if (lineAttributes(s, o) || fillAttributes(s, o) || s.byte(o.kind) || pointList(s, o) ||
            (o.points.empty() && s.rect(o.rect)))
            return refuse("IG_VeryCompactPgn");
        return 0;
    case kArc: {
        BYTE tangent[8];
        putDouble(tangent, o.tangent);
        if (lineAttributes(s, o) || s.rect(o.rect) || s.point(o.p1) || s.point(o.p2) || s.bytes(tangent, 8))
            return refuse("IG_VeryCompactArc");
        o.tangent = getDouble(tangent);
        return 0;
    }
    case kEll:
        if (lineAttributes(s, o) || fillAttributes(s, o) || s.rect(o.rect)) return refuse("IG_VeryCompactEll");
        return 0;
    case kTxt: {
        uint32_t style = o.style, height = uint32_t(o.height), characteristic = o.characteristic;
        uint16_t angle = uint16_t(o.angle);
        BYTE expansion[4];
        putFloat(expansion, o.expansion);
        uint16_t length = uint16_t(std::min<size_t>(o.text.size(), kVcptTextArea - 1));
        if (s.rect(o.rect) || s.point(o.at) || s.u32(style) || s.bytes(expansion, 4) || s.u32(height) ||
            s.u16(angle) || s.byte(o.colour) || s.u32(characteristic) || s.u16(length))
            return refuse("IG_VeryCompactTxt");
        if (s.reading()) {
            // A stored length beyond the text area keeps its first characters and skips
            // the rest, so that the stream stays in step.
            char area[kVcptTextArea] = {};
            DWORD kept = std::min<DWORD>(length, kVcptTextArea - 1);
            if (s.bytes(area, kept) || (length > kept && s.bytes(nullptr, length - kept)))
                return refuse("IG_VeryCompactTxt");
            o.text.assign(area, kept);
            o.style = style, o.height = LONG(height), o.characteristic = characteristic;
            o.angle = short(angle), o.expansion = getFloat(expansion);
        } else if (s.bytes(o.text.data(), length)) {
            return refuse("IG_VeryCompactTxt");
        }
        return 0;
    }
    case kBmp: {
        uint32_t handle = o.bitmap;
        if (s.rect(o.rect)) return refuse("IG_VeryCompactBmp");
        DWORD offset = s.position();
        if (s.u32(handle)) return refuse("IG_VeryCompactBmp");
        o.bitmap = handle;
        o.bitmapOffset = offset;
        return 0;
    }
    default: return 1;
    }
}

RECT boundsOfPoints(const std::vector<POINT>& points) {
    RECT r{};
    if (!points.empty()) QO_RcRctPoints(int(points.size()), points.data(), &r);
    return r;
}

} // namespace

// A record image of the object (colour before type, as in the drawing's records).
void vcptRecordImage(const VcptObject& o, BYTE* image, bool selected) {
    std::memset(image, 0, kObjectBufferSize);
    putRect(image + kHeadRect, o.rect);
    putU16(image + kHeadFlags, selected ? kSelectedFlag : 0);
    switch (o.type) {
    case kTxt:
        putPoint(image + kTxtPoint, o.at);
        putU32(image + kTxtStyle, o.style);
        putFloat(image + kTxtExpansion, o.expansion);
        putU32(image + kTxtHeight, uint32_t(o.height));
        putU16(image + kTxtAngle, uint16_t(o.angle));
        image[kTxtColour] = o.colour;
        putU32(image + kTxtCharacteristic, o.characteristic);
        break;
    case kBmp: putU32(image + kBmpMemory, o.bitmap); break;
    default:
        image[kLineColourAt] = o.lineColour, image[kLineTypeAt] = o.lineType;
        if (o.type == kPgn || o.type == kEll) image[kFillColourAt] = o.fillColour, image[kFillTypeAt] = o.fillType;
        if (o.type == kPll) image[kPllKind] = o.kind;
        if (o.type == kPgn) image[kPgnKind] = o.kind;
        if (o.type == kSeg) putPoint(image + kSegPoint1, o.p1), putPoint(image + kSegPoint2, o.p2);
        if (o.type == kArc)
            putPoint(image + kArcStart, o.p1), putPoint(image + kArcEnd, o.p2), putDouble(image + kArcTangent, o.tangent);
        break;
    }
}

// Places the object by the transformation (when given) and sets its rectangle; false
// when the geometry cannot follow the transformation.
bool vcptPlace(VcptObject& o, const EgTransform* transform) {
    switch (o.type) {
    case kSeg: {
        POINT ends[2] = {o.p1, o.p2};
        if (!IG_TransfPoints(transform, 2, ends)) return false;
        o.p1 = ends[0], o.p2 = ends[1];
        o.rect = boundsOfPoints({o.p1, o.p2});
        return true;
    }
    case kPll:
    case kPgn:
        if (o.type == kPgn && o.points.empty()) return !transform || transformRect(transform, o.rect);
        if (!IG_TransfPoints(transform, int(o.points.size()), o.points.data())) return false;
        o.rect = boundsOfPoints(o.points);
        return true;
    case kArc: {
        if (!transform) return true;
        BYTE image[kObjectBufferSize];
        vcptRecordImage(o, image, false);
        if (IG_ArcTransfo2(transform, image, &o.p1, &o.p2, &o.tangent) != 0) return false;
        o.rect = getRect(image + kHeadRect);
        return true;
    }
    case kTxt: {
        if (!transform) return true;
        BYTE image[kObjectBufferSize];
        vcptRecordImage(o, image, false);
        // The graphics of a block are placed as a whole: texts follow the scale too.
        if (IG_TxtTransfo2(transform, TRUE, o.text.c_str(), image) != 0) return false;
        o.rect = getRect(image + kHeadRect), o.at = getPoint(image + kTxtPoint);
        o.style = getU32(image + kTxtStyle), o.expansion = getFloat(image + kTxtExpansion);
        o.height = getI32(image + kTxtHeight), o.angle = getI16(image + kTxtAngle);
        return true;
    }
    default: // ellipses and bitmaps: their rectangle
        if (!transform) return true;
        return transformRect(transform, o.rect);
    }
}

int IG_VCptNextObject(WORD block, const EgTransform* transform, int flags, VcptObject& o) {
    Stream s(block, flags, 2);
    BYTE type = 0;
    if (s.byte(type)) return 0;
    while (type == kVcptLayerMarker) {
        uint32_t mask = 0;
        if (s.u32(mask) || s.byte(type)) return 0;
        o.layer = mask;
    }
    if (type < kSeg || type > kBmp) {
        MSG_Debug("Index de type %d incorrect\n", type);
        return refuse("IG_VCptNextObject"), -1;
    }
    if (type == kSym) {
        MSG_Debug("Index (%d) interdit en VCOMPACT\n", type);
        return refuse("IG_VCptNextObject"), -1;
    }
    o.type = type, o.penWidth = 0, o.points.clear(), o.bitmapOffset = 0;
    if (fields(s, o) != 0) return refuse("IG_VCptNextObject"), -1;
    if (o.type == kSeg || o.type == kPll || (o.type == kPgn && !o.points.empty())) {
        if (!vcptPlace(o, nullptr)) return refuse("IG_VCptNextObject"), -1;
    }
    QO_RcCorrect(&o.rect);
    if (transform && !vcptPlace(o, transform)) return refuse("IG_VCptNextObject"), -1;
    QO_RcCorrect(&o.rect);
    return 1;
}

int IG_VCptAppend_Obj(WORD block, const EgTransform* transform, VcptObject& o) {
    BYTE saved[kVcptHeaderSize];
    BYTE* p = static_cast<BYTE*>(SG_GetBlkAdr(block, 1));
    int version = 0, headerSize = 0, flags = 0;
    if (!p || !vcptVersion(block, &version, &headerSize, &flags) || version != 2)
        return refuse("IG_VCptAppend_Obj");
    std::memcpy(saved, p, kVcptHeaderSize);
    DWORD lastLayer = o.lastLayer;
    auto fail = [&] {
        std::memcpy(SG_GetBlkAdr(block, 1), saved, kVcptHeaderSize);
        o.lastLayer = lastLayer;
        return refuse("IG_VCptAppend_Obj");
    };
    if (o.type < kSeg || o.type > kBmp || o.type == kSym) {
        MSG_Debug("Index de type incorrect %d\n", o.type);
        return fail();
    }
    IG_VCptMove(block, 2, 0);
    Stream s(block, 0, 1);
    if (o.lastLayer == 0 || o.lastLayer != o.layer) {
        BYTE marker = kVcptLayerMarker;
        uint32_t mask = o.layer;
        if (s.byte(marker) || s.u32(mask)) return fail();
        o.lastLayer = o.layer;
    }
    BYTE type = BYTE(o.type);
    if (s.byte(type)) return fail();
    VcptObject placed = o;
    if (!vcptPlace(placed, transform)) return fail();
    QO_RcCorrect(&placed.rect);
    if (IG_VCptInflate(block, &placed.rect, placed.penWidth, nullptr, nullptr) != 0) return fail();
    HGLOBAL duplicate = nullptr;
    if (placed.type == kBmp) {
        // The block owns a copy of the bitmap from now on.
        duplicate = DIB_Duplicate(dibHandle(placed.bitmap), FALSE);
        if (!duplicate) return fail();
        placed.bitmap = dibValue(duplicate);
    }
    if (fields(s, placed) != 0) {
        if (duplicate) _MEM_Free(duplicate, MEM_HERE);
        return fail();
    }
    return 0;
}

int IG_VCptAppendToVCpt(WORD target, WORD source, const EgTransform* transform) {
    VcptObject buffer;
    bool ok = forEachVcptObject(source, transform, [&](VcptObject& o) {
        o.lastLayer = buffer.lastLayer;
        if (IG_VCptAppend_Obj(target, nullptr, o) != 0) return false;
        buffer.lastLayer = o.lastLayer;
        return true;
    });
    RECT graphic{};
    if (!ok || IG_VCptTranRcGra(source, transform, &graphic) != 0) return refuse("IG_VCptAppendToVCpt");
    if (!rectIsEmpty(graphic)) uniteField(static_cast<BYTE*>(SG_GetBlkAdr(target, 1)) + 46, graphic);
    return 0;
}

int IG_VCptTransform(WORD block, const EgTransform* transform, const BYTE* lineType, const BYTE* lineColour,
                     const BYTE* fillType, const BYTE* fillColour) {
    int version = 0, headerSize = 0, flags = 0;
    if (!vcptVersion(block, &version, &headerSize, &flags) || version != 2) {
        MSG_Debug("Err : BAD VCPT VERSION\n");
        return refuse("IG_VCptTransform");
    }
    WORD copy = SG_Duplicate(block);
    if (!copy) return refuse("IG_VCptTransform");
    BYTE* p = static_cast<BYTE*>(SG_GetBlkAdr(block, 1));
    std::memset(p + 12, 0, kVcptHeaderSize - 12);
    putU16(p + 28, 2);
    putU32(p + 4, kVcptHeaderSize), putU32(p + 8, kVcptHeaderSize);
    VcptObject buffer;
    bool ok = forEachVcptObject(copy, transform, [&](VcptObject& o) {
        if (lineType) o.lineType = *lineType;
        if (lineColour) o.lineColour = *lineColour;
        if (fillType) o.fillType = *fillType;
        if (fillColour) o.fillColour = *fillColour;
        o.lastLayer = buffer.lastLayer;
        if (IG_VCptAppend_Obj(block, nullptr, o) != 0) return false;
        buffer.lastLayer = o.lastLayer;
        return true;
    });
    if (ok) {
        // The rebuilt block holds duplicates of the bitmaps: the originals go with the copy.
        IG_VCptFree(&copy);
        return 0;
    }
    // Back to the original bytes; the duplicates made so far are released first.
    forEachVcptObject(block, nullptr, [](VcptObject& o) {
        if (o.type == kBmp && o.bitmap) _MEM_Free(dibHandle(o.bitmap), MEM_HERE);
        return true;
    });
    const BYTE* original = static_cast<const BYTE*>(SG_GetBlkAdr(copy, 1));
    std::vector<BYTE> bytes(original, original + DWORD(SG_GetNbrBlk(copy)) * 4);
    if (SG_GetNbrBlk(block) < SG_GetNbrBlk(copy)) SG_ResizeSeg(block, SG_GetNbrBlk(copy));
    std::memcpy(SG_GetBlkAdr(block, 1), bytes.data(), std::min<size_t>(bytes.size(), size_t(SG_GetNbrBlk(block)) * 4));
    SG_DeleteSeg(copy);
    return refuse("IG_VCptTransform");
}

} // namespace sketch
