// Generic object operations: creation in the current layer, deletion with what the object
// owns, duplication into the same or another drawing, transformation in place, the
// graphic rectangle and the work-area validation. What differs by type is reached
// through the operation tables.
#include "attributes.h"
#include "data_model.h"
#include "geometry.h"
#include "object_types.h"
#include "objects.h"
#include "selection.h"
#include "toolbelt/geometry.h"
#include "vcompact.h"

namespace sketch {
namespace {

// Adds an object's rectangle to the overall extent and its graphic rectangle to the
// graphic extent.
void growExtents(WORD zone, BYTE* header, DWORD id, const BYTE* image) {
    RECT graphic{};
    IG_DataGraphRect(zone, header, id, image, nullptr, &graphic);
    uniteField(header + hdr::kExtent, getRect(image + kHeadRect));
    uniteField(header + hdr::kGraphExtent, graphic);
}

// Restores the target's current layer when a duplication is over, whatever its outcome.
class CurrentLayerGuard {
public:
    explicit CurrentLayerGuard(BYTE* header) : header_(header), saved_(getU32(header + hdr::kCurrentLayer)) {}
    ~CurrentLayerGuard() { putU32(header_ + hdr::kCurrentLayer, saved_); }

private:
    BYTE* header_;
    DWORD saved_;
};

} // namespace

int IG_DataObjCreate(WORD zone, BYTE* header, int type, const RECT* rect, DWORD* id) {
    if (id) *id = 0;
    if (!isObjectType(type)) return report(1735, 1726);
    if (header[hdr::kWorkConstraint] && rect &&
        IG_DataValidWork(zone, header, nullptr, rect, 0, nullptr, 0, 0, FALSE) != 0)
        return report(1735, 1);
    putU32(header + hdr::kObjectCounter, getU32(header + hdr::kObjectCounter) + 1);
    DWORD created = 0;
    if (DM_RECCre(zone, WORD(type), &created) != 0) {
        MSG_Debug("Index(%d) -- D\xe9j\xe0 %d occurrences\n", type, DM_RECNbr(zone, WORD(type)));
        return report(1735, 1);
    }
    auto undo = [&] {
        DM_RECDel(zone, created, TRUE);
        return report(1735, 1);
    };
    // A reused block holds what it last held: start every object from zeros.
    BYTE image[kObjectBufferSize] = {};
    if (rect) {
        RECT r = *rect;
        putRect(image + kHeadRect, *QO_RcCorrect(&r));
    }
    if (!writeRecord(zone, created, image)) return undo();
    if (DM_RELAdd(zone, kChainLayer, getU32(header + hdr::kCurrentLayer), created) != 0) return undo();
    if (kInitialiseTable[type - kSeg](zone, header, created) != 0) return undo();
    if (rect) {
        if (!readRecord(zone, created, image)) return undo();
        growExtents(zone, header, created, image);
    }
    if (id) *id = created;
    return 0;
}

int IG_DataObjDelete(WORD zone, BYTE* header, DWORD id, BOOL rebuild, RECT* repaint) {
    int type = idType(id);
    if (!isObjectType(type)) return report(1740, 1726);
    BYTE image[kObjectBufferSize];
    if (!readRecord(zone, id, image)) return report(1740, 1);
    uniteInto(repaint, getRect(image + kHeadRect));
    if (kFreeTable[type - kSeg](zone, header, id, repaint) != 0) return report(1740, 1);
    DWORD generic = 0;
    if (type == kTxt && DM_RELInv(zone, id, kRelAtgTxt, &generic) != 0) return report(1740, 1);
    if (type == kSym && DM_RELInv(zone, id, kRelSygSym, &generic) != 0) return report(1740, 1);
    if (DM_RECDel(zone, id, TRUE) != 0) return report(1740, 1);
    if (generic && type == kTxt) IG_AttgDelete(zone, header, generic, FALSE);
    if (generic && type == kSym) IG_SymgDelete(zone, header, generic, FALSE);
    if (rebuild && (IG_ListSelMakRct(zone, header, 0xFFFFFFFF, nullptr, nullptr) != 0 ||
                    IG_ListAffMakRct(zone, header, 0xFFFFFFFF, nullptr, nullptr) != 0))
        return report(1740, 1);
    return 0;
}

int IG_DataObjDuplic(WORD sourceZone, BYTE* sourceHeader, DWORD id, const EgTransform* transform, WORD targetZone,
                     BYTE* targetHeader, BOOL select, BOOL explode, DWORD* newId) {
    if (newId) *newId = 0;
    int type = idType(id);
    if (!isObjectType(type)) return report(1745, 1726);
    BYTE image[kObjectBufferSize];
    if (!readRecord(sourceZone, id, image)) return report(1745, 1);
    RECT rect = getRect(image + kHeadRect);
    if (IG_DataValidWork(targetZone, targetHeader, transform, &rect, 0, nullptr, 0, 0, FALSE) != 0)
        return report(1745, 1);
    DWORD layer = 0;
    if (DM_RELInv(sourceZone, id, kChainLayer, &layer) != 0) return report(1745, 1);
    CurrentLayerGuard keepLayer(targetHeader);
    if (!(targetHeader[hdr::kMode5] & 1)) {
        DWORD targetLayer = 0;
        if (IG_CalcCopIfNeed(sourceZone, layer, targetZone, &targetLayer) != 0) return report(1745, 1);
        putU32(targetHeader + hdr::kCurrentLayer, targetLayer);
    }
    if (type == kSym && explode) {
        EgTransform placement = readTransform(image + kSymPlacement), combined = placement;
        if (transform && !IG_TransfCompose(&placement, transform, &combined)) return report(1745, 1);
        DWORD generic = 0;
        if (DM_RELInv(sourceZone, id, kRelSygSym, &generic) != 0 || !generic) return report(1745, 1);
        const BYTE* record = static_cast<const BYTE*>(DM_RECAdr(sourceZone, generic));
        WORD graphics = record ? getU16(record + kSygGraphics) : 0;
        if (!graphics) return report(1745, 1);
        int failed = IG_VCptAppendSketch(targetZone, targetHeader, graphics, &combined, select, nullptr);
        SG_UnlockSeg(graphics);
        return failed ? report(1745, 1) : 0;
    }
    DWORD copy = 0;
    if (IG_DataObjCreate(targetZone, targetHeader, type, nullptr, &copy) != 0) return report(1745, 1);
    if (kCopyTable[type - kSeg](sourceZone, sourceHeader, id, transform, targetZone, targetHeader, copy) != 0) {
        // The refused copy leaves no empty object of its type behind in the target.
        IG_DataObjDelete(targetZone, targetHeader, copy, FALSE, nullptr);
        return report(1745, 1);
    }
    if (select && IG_ListSelPutObj(targetZone, targetHeader, copy, nullptr) != 0) return report(1745, 1);
    if (!readRecord(targetZone, copy, image)) return report(1745, 1);
    growExtents(targetZone, targetHeader, copy, image);
    if (newId) *newId = copy;
    return 0;
}

int IG_DataObjTransf(WORD zone, BYTE* header, DWORD id, const EgTransform* transform, BOOL rebuild, RECT* repaint) {
    int type = idType(id);
    if (!isObjectType(type)) return report(1790, 1);
    if (header[hdr::kWorkConstraint] &&
        IG_DataValidWork(zone, header, transform, nullptr, zone, header, id, 0, FALSE) != 0)
        return report(1790, 1);
    if (kTransformTable[type - kSeg](zone, header, id, transform, repaint) != 0) return report(1790, 1);
    if (rebuild && (IG_ListSelMakRct(zone, header, 0xFFFFFFFF, nullptr, nullptr) != 0 ||
                    IG_ListAffMakRct(zone, header, 0xFFFFFFFF, nullptr, nullptr) != 0))
        return report(1790, 1);
    return 0;
}

int IG_DataGraphRect(WORD zone, BYTE* header, DWORD id, const BYTE* record, BYTE* lineType, RECT* out) {
    BYTE image[kObjectBufferSize];
    if (!record) {
        if (!readRecord(zone, id, image)) return report(1810, 1), 0;
        record = image;
    }
    int type = idType(id);
    BYTE used = 0;
    if (type >= kSeg && type <= kEll) used = record[kLineTypeAt];
    else if (type == kTxt) used = kHeavySolid;
    int width = used ? IG_DrawWidthPen(header, used) : 0;
    if (width < 0) width = 0;
    if (lineType) *lineType = used;
    if (out) {
        *out = getRect(record + (type == kSym ? kSymGraphRect : kHeadRect));
        if (width > 0) QO_RcInflate(out, (width + 1) / 2);
    }
    return width;
}

int IG_DataValidWork(WORD zone, BYTE* header, const EgTransform* transform, const RECT* rect, WORD sourceZone,
                     BYTE* sourceHeader, DWORD objectId, DWORD layerMask, BOOL selectedOnly) {
    if (!header[hdr::kWorkConstraint]) return 0;
    if (!sourceZone) sourceZone = zone, sourceHeader = header;
    RECT area{};
    if (rect) {
        area = *rect;
    } else if (isObjectType(idType(objectId))) {
        BYTE image[kObjectBufferSize];
        if (!readRecord(sourceZone, objectId, image)) return report(1815, 1);
        area = getRect(image + kHeadRect);
    } else if (selectedOnly) {
        if (layerMask == 0xFFFFFFFF) area = getRect(sourceHeader + hdr::kSelectRect);
        else if (IG_ListSelMakRct(sourceZone, sourceHeader, layerMask, &area, nullptr) != 0) return report(1815, 1);
    } else {
        if (layerMask == 0xFFFFFFFF) area = getRect(sourceHeader + hdr::kExtent);
        else if (IG_ListAffMakRct(sourceZone, sourceHeader, layerMask, &area, nullptr) != 0) return report(1815, 1);
    }
    // An angle that is no quarter turn cannot be applied to a rectangle: nothing to test.
    if (!transformRect(transform, area)) return 0;
    QO_RcCorrect(&area);
    RECT work = getRect(header + hdr::kWorkArea);
    if (!QO_RcRctCntRct(&work, &area)) {
        report(1815, 1816);
        return 1816;
    }
    return 0;
}

} // namespace sketch
