// Very-compact graphics and drawings: a block made from a drawing's objects (symbols
// expanded into their graphics), a block expanded back into ordinary objects, and a block
// drawn on a device context.
#include <cmath>
#include <vector>

#include "attributes.h"
#include "bitmaps.h"
#include "data_model.h"
#include "dib.h"
#include "geometry.h"
#include "memguard/memguard.h"
#include "object_types.h"
#include "objects.h"
#include "primitives.h"
#include "selection.h"
#include "symbols.h"
#include "texts.h"
#include "toolbelt/geometry.h"
#include "vcompact.h"

namespace sketch {
namespace {

// A translation snapped to the grid step, as compact models do.
LONG snapped(LONG value, int step) {
    if (step <= 0) return value;
    return clampLong(std::trunc(value / double(step) + 0.5) * double(step));
}

// The buffer's fields from a drawing record; false after a trace.
bool fillFromRecord(WORD zone, BYTE* header, DWORD id, const BYTE* image, VcptObject& o) {
    o.type = idType(id);
    o.rect = getRect(image + kHeadRect);
    o.points.clear();
    BYTE used = 0;
    RECT graphic{};
    IG_DataGraphRect(zone, header, id, image, &used, &graphic);
    o.penWidth = used ? std::max(0, IG_DrawWidthPen(header, used)) : 0;
    if (o.type >= kSeg && o.type <= kEll) o.lineColour = image[kLineColourAt], o.lineType = image[kLineTypeAt];
    if (o.type == kPgn || o.type == kEll) o.fillColour = image[kFillColourAt], o.fillType = image[kFillTypeAt];
    switch (o.type) {
    case kSeg: o.p1 = getPoint(image + kSegPoint1), o.p2 = getPoint(image + kSegPoint2); break;
    case kPll:
    case kPgn:
        o.kind = image[o.type == kPll ? kPllKind : kPgnKind];
        if (!readVertices(zone, id, o.points)) return false;
        break;
    case kArc:
        o.p1 = getPoint(image + kArcStart), o.p2 = getPoint(image + kArcEnd);
        o.tangent = getDouble(image + kArcTangent);
        break;
    case kTxt: {
        TextPlacement t = placementOf(image);
        o.at = t.at, o.style = t.style, o.expansion = t.expansion, o.height = t.height, o.angle = t.angle;
        o.colour = image[kTxtColour];
        o.characteristic = getU32(image + kTxtCharacteristic);
        o.text = textString(header, getU16(image + kTxtAtom));
        break;
    }
    case kBmp: o.bitmap = getU32(image + kBmpMemory); break;
    default: break;
    }
    return true;
}

// The drawing's layers in occurrence order.
bool layersByOccurrence(WORD zone, std::vector<DWORD>& layers) {
    layers.clear();
    DWORD layer = 0;
    for (int left = DM_RECNbr(zone, kCal); left >= 0; --left) {
        if (DM_RECNxt(zone, kCal, layer, &layer) != 0) return false;
        if (!layer) return true;
        layers.push_back(layer);
    }
    return true;
}

// Creates the drawing object of one buffer object; its id, 0 after a trace.
DWORD createObject(WORD zone, BYTE* header, const VcptObject& o) {
    switch (o.type) {
    case kSeg: {
        POINT ends[2] = {o.p1, o.p2};
        return IG_SegCreate(zone, header, ends);
    }
    case kPll:
    case kPgn: {
        DWORD id;
        if (o.type == kPgn && o.points.empty()) {
            POINT corners[2] = {{o.rect.left, o.rect.bottom}, {o.rect.right, o.rect.top}};
            id = IG_PgnCreate(zone, header, 2, corners, nullptr);
        } else {
            auto create = o.type == kPll ? IG_PllCreate : IG_PgnCreate;
            id = create(zone, header, short(o.points.size()), o.points.data(), nullptr);
        }
        if (BYTE* r = id ? static_cast<BYTE*>(DM_RECAdr(zone, id)) : nullptr) r[o.type == kPll ? kPllKind : kPgnKind] = o.kind;
        return id;
    }
    case kArc: {
        POINT three[3];
        POINT start = o.p1, end = o.p2;
        QO_ArcGet3Point(&start, &end, o.tangent, three);
        return IG_ArcCreate(zone, header, three);
    }
    case kEll: return IG_EllCreate(zone, header, &o.rect);
    case kTxt: {
        DWORD id = IG_TxtCreate(zone, header, o.text.c_str(), &o.at, &o.style, o.angle, o.colour, o.expansion, o.height);
        if (BYTE* r = id ? static_cast<BYTE*>(DM_RECAdr(zone, id)) : nullptr) putU32(r + kTxtCharacteristic, o.characteristic);
        return id;
    }
    case kBmp: {
        HGLOBAL copy = DIB_Duplicate(dibHandle(o.bitmap), FALSE);
        if (!copy) return 0;
        DWORD id = IG_BmpCreate(zone, header, &o.rect, &copy);
        if (copy) _MEM_Free(copy, MEM_HERE);
        return id;
    }
    default: MSG_Debug("Index %d inconnu\n", o.type); return 0;
    }
}

} // namespace

WORD IG_VCptCreate(WORD zone, BYTE* header, const int* gridStep, WORD mode) {
    const bool compact = IG_DataIsCompact(zone) != 0;
    const bool selectedOnly = (mode == 1 || mode == 3) && !compact;
    EgTransform recentre;
    const EgTransform* transform = nullptr;
    if (mode == 1 || mode == 2) {
        RECT r = getRect(header + (mode == 1 ? hdr::kSelectRect : hdr::kExtent));
        recentre.dx = snapped(LONG((int64_t(r.right) - r.left) / 2 - r.right), gridStep ? gridStep[0] : 0);
        recentre.dy = snapped(LONG((int64_t(r.top) - r.bottom) / 2 - r.top), gridStep ? gridStep[1] : 0);
        transform = &recentre;
    }
    WORD block = IG_VCptNew();
    if (!block) return refuse("IG_VCptCreate"), 0;
    auto fail = [&] {
        IG_VCptFree(&block);
        return refuse("IG_VCptCreate"), WORD(0);
    };
    std::vector<DWORD> layers, objects;
    if (!layersByOccurrence(zone, layers)) return fail();
    VcptObject o;
    BYTE image[kObjectBufferSize];
    for (DWORD layer : layers) {
        const BYTE* layerRecord = static_cast<const BYTE*>(DM_RECAdr(zone, layer));
        if (!layerRecord || !objectsOfLayer(zone, layer, objects)) return fail();
        o.layer = getU32(layerRecord + kCalMask);
        for (DWORD id : objects) {
            int type = idType(id);
            if (!isObjectType(type)) {
                MSG_Debug("Index %d inconnu\n", type);
                return fail();
            }
            if (!readRecord(zone, id, image)) return fail();
            if (selectedOnly && !isSelected(image)) continue;
            if (type == kSym) {
                DWORD generic = 0;
                if (DM_RELInv(zone, id, kRelSygSym, &generic) != 0 || !generic) return fail();
                const BYTE* g = static_cast<const BYTE*>(DM_RECAdr(zone, generic));
                WORD graphics = g ? getU16(g + kSygGraphics) : 0;
                EgTransform placement = readTransform(image + kSymPlacement), combined = placement;
                if (transform && !IG_TransfCompose(&placement, transform, &combined)) return fail();
                if (!graphics || IG_VCptAppendToVCpt(block, graphics, &combined) != 0) return fail();
                o.lastLayer = 0; // the symbol's own markers came between
                continue;
            }
            if (!fillFromRecord(zone, header, id, image, o) || IG_VCptAppend_Obj(block, transform, o) != 0)
                return fail();
        }
    }
    return block;
}

int IG_VCptAppendSketch(WORD zone, BYTE* header, WORD block, const EgTransform* transform, BOOL select, RECT* out) {
    int version = 0, headerSize = 0, flags = 0;
    if (!vcptVersion(block, &version, &headerSize, &flags) || version != 2) {
        MSG_Debug("Err : BAD VCPT VERSION\n");
        return refuse("IG_VCptAppendSketch");
    }
    if (IG_DataIsCompact(zone)) select = FALSE;
    RECT objects{};
    IG_VCptInflate(block, nullptr, 0, &objects, nullptr);
    if (!rectIsEmpty(objects) && IG_DataValidWork(zone, header, transform, &objects, 0, nullptr, 0, 0, FALSE) != 0)
        return refuse("IG_VCptAppendSketch");
    const DWORD currentLayer = getU32(header + hdr::kCurrentLayer);
    bool ok = forEachVcptObject(block, transform, [&](VcptObject& o) {
        if (o.type >= kSeg && o.type <= kEll) {
            header[hdr::kLineType] = o.lineType, header[hdr::kLineColour] = o.lineColour;
            if (o.type == kPgn || o.type == kEll) header[hdr::kFillType] = o.fillType, header[hdr::kFillColour] = o.fillColour;
        }
        if (!(header[hdr::kMode5] & 1) && o.layer) {
            DWORD layer = 0;
            if (IG_CalcLocate(zone, o.layer, TRUE, &layer) != 0) return false;
            putU32(header + hdr::kCurrentLayer, layer);
        }
        DWORD id = createObject(zone, header, o);
        if (!id) return false;
        if (out) {
            BYTE image[kObjectBufferSize];
            if (readRecord(zone, id, image)) unite(*out, getRect(image + kHeadRect));
        }
        return !select || IG_ListSelPutObj(zone, header, id, nullptr) == 0;
    });
    putU32(header + hdr::kCurrentLayer, currentLayer);
    return ok ? 0 : refuse("IG_VCptAppendSketch");
}

int IG_VCptDraw(HDC dc, BOOL metafile, const BYTE* header, WORD block, DWORD layerMask, BOOL ghost, BOOL selected,
                const RECT* clip, const EgTransform* transform) {
    int version = 0, headerSize = 0, flags = 0;
    if (!vcptVersion(block, &version, &headerSize, &flags) || (flags & kVcptUnusable)) {
        MSG_Debug("Err : BAD VCPT VERSION\n");
        return refuse("IG_VCptDraw");
    }
    BYTE image[kObjectBufferSize];
    bool ok = forEachVcptObject(block, transform, [&](VcptObject& o) {
        if (!(o.layer & layerMask)) return true;
        if (clip && !QO_RcIntersect(&o.rect, clip)) return true;
        vcptRecordImage(o, image, selected != 0);
        int failed = 0;
        switch (o.type) {
        case kSeg: {
            POINT ends[2] = {o.p1, o.p2};
            failed = drawSegmentPoints(dc, header, image, ends, ghost);
            break;
        }
        case kPll: failed = drawPolylinePoints(dc, header, image, o.points, ghost); break;
        case kPgn:
            failed = drawPolygonPoints(dc, metafile, header, image, o.points.empty() ? rectanglePoints(o.rect) : o.points,
                                       ghost);
            break;
        case kArc: failed = IG_ArcDraw2(dc, header, image, ghost, nullptr); break;
        case kEll: failed = drawEllipseRect(dc, header, image, o.rect, ghost); break;
        case kTxt: failed = IG_TxtDraw2(dc, header, image, o.text.c_str(), ghost, nullptr); break;
        case kBmp: failed = IG_BmpDraw2(dc, metafile, header, ghost, nullptr, nullptr, image); break;
        default: break;
        }
        return failed == 0;
    });
    return ok ? 0 : refuse("IG_VCptDraw");
}

} // namespace sketch
